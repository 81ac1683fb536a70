#include "standins/services/standin_session.h"

#include <charconv>
#include <iostream>

#include "platform/ui/message_box.h"

namespace standins {
namespace {

constexpr int kLargestScale = 8;

}  // namespace

platform::Result<StandInOptions> ParseStandInOptions(const std::vector<std::string>& words,
                                                     const platform::EnvironmentLookup& environment) {
  StandInOptions options;
  // The environment only sets the default; --headless can turn headless on, but no option turns it
  // off.
  options.headless = environment("NOCTARIS_HEADLESS").value_or("") == "1";
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // Takes the next word as this option's value and moves i past it, so "--script --headless"
    // reads --headless as the script path.
    const auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= words.size()) return std::nullopt;
      return words[++i];
    };
    const auto missing = [&] { return platform::Status::Failure(platform::StatusCode::Malformed, word + " needs a value"); };
    if (word == "--headless") {
      options.headless = true;
    } else if (word == "--script" || word == "--device-root" || word == "--desktop-root") {
      std::optional<std::string> text = value();
      if (!text) return missing();
      if (word == "--script") options.scriptPath = *text;
      if (word == "--device-root") options.deviceRoot = *text;
      if (word == "--desktop-root") options.desktopRoot = *text;
    } else if (word == "--scale") {
      std::optional<std::string> text = value();
      if (!text) return missing();
      const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), options.scale);
      // The whole word must be a number from 1 to kLargestScale; "2x" fails the end check, and "0"
      // and "9" fail the range.
      if (error != std::errc() || end != text->data() + text->size() || options.scale < 1 || options.scale > kLargestScale)
        return platform::Status::Failure(platform::StatusCode::Malformed,
                                         "--scale takes 1 to " + std::to_string(kLargestScale));
    } else if (word.size() > 2 && word.compare(0, 2, "--") == 0) {
      return platform::Status::Failure(platform::StatusCode::Malformed, "unknown option " + word);
    } else {
      options.arguments.push_back(word);
    }
  }
  return options;
}

platform::Result<std::unique_ptr<StandInSession>> StandInSession::Open(const StandInOptions& options,
                                                                       const std::string& title) {
  std::unique_ptr<StandInSession> session(new StandInSession());
  // Headless with no script needs no host, so the session has no window system and works on the
  // standard streams.
  if (options.headless && options.scriptPath.empty()) return session;
  ui::HostSessionOptions hostOptions;
  hostOptions.headless = options.headless;
  hostOptions.scale = options.scale;
  hostOptions.scriptPath = options.scriptPath;
  hostOptions.title = title;
  hostOptions.screen = ui::kDesktopScreen;
  std::string error;
  session->host_ = ui::HostSession::Open(hostOptions, &error);
  // A host that cannot be opened fails the session only when headless with a script; otherwise the
  // program goes on without a window.
  if (!session->host_) {
    if (!options.scriptPath.empty() && options.headless)
      return platform::Status::Failure(platform::StatusCode::Malformed, error);
    std::cerr << title << ": no window (" << error << "), working without one\n";
    return session;
  }
  // The window system runs on the host's clock and the desktop screen, and is attached to the
  // host.
  session->system_ = std::make_unique<ui::WindowSystem>(session->host_->Clock(), ui::Flavour::Desktop, ui::kDesktopScreen);
  session->host_->Attach(*session->system_);
  return session;
}

void StandInSession::Tell(const std::string& text, const std::string& caption) {
  if (system_) {
    ui::MessageBox(nullptr, text, caption, ui::kMbOk | ui::kMbIconExclamation);
  } else {
    std::cerr << caption << ": " << text << "\n";
  }
}

std::string StandInSession::Run(const std::string& caption, std::vector<ProgressTask> tasks,
                                const std::function<std::string()>& closing) {
  // closing is copied into the runner, which calls it once, after the last task.
  TaskRunner runner(std::move(tasks), closing);
  if (system_) {
    ProgressWindow window(caption, runner);
    window.DoModal();
  }
  // Input that ran out before the work was done (a window closed, a script ended) must not
  // leave it half done; the lines go to standard output in every case, for scripts and logs.
  runner.RunRest();
  for (const std::string& line : runner.Lines()) std::cout << line << "\n";
  std::cout << runner.ClosingText() << "\n";
  return runner.ClosingText();
}

int StandInSession::ExitCode(int programExitCode) const {
  // Without a host the program's code is returned unchanged.
  return host_ ? host_->ExitCode(programExitCode) : programExitCode;
}

}  // namespace standins
