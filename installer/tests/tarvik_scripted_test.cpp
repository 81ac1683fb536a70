// The tarvik program itself, headless and driven by scripts, over a table of distributions and
// desktops provisioned by its own --provision: the dialogs a user meets, Cancel at every
// question, and what each run leaves on the desktop and in the records of the test doubles.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "installer/tests/description_fixture.h"
#include "installer/tests/run_fixture.h"

// The test process's POSIX environment, which RunProgram copies into each child it starts.
extern char** environ;

namespace installer {
namespace {

using testing::kLeftOut;

// Runs a program with extra environment variables ("NAME=value", replacing the test's own);
// its exit code, and its output in `output`.
int RunProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
               const std::filesystem::path& outputFile, std::string* output) {
  // Copies the test's own variables except those that a given entry names, so a given entry
  // replaces a variable instead of appearing twice. For example, with DISPLAY=:1 in the test and
  // "DISPLAY=:0" given, only DISPLAY=:0 reaches the child.
  std::vector<std::string> variables;
  for (char** v = environ; *v; ++v) {
    const std::string variable = *v;
    // The name keeps its '=', so "DISPLAY=" does not match a given "DISPLAYX=1". An entry with no
    // '=' gives npos + 1 = 0, an empty name that every given entry starts with, so such an entry
    // is dropped whenever any variable is given.
    const std::string name = variable.substr(0, variable.find('=') + 1);
    if (std::none_of(environment.begin(), environment.end(),
                     [&](const std::string& given) { return given.rfind(name, 0) == 0; }))
      variables.push_back(variable);
  }
  variables.insert(variables.end(), environment.begin(), environment.end());
  // envp and argv point into the strings of `variables` and `args`, so neither vector may change
  // size once these pointers are taken.
  std::vector<char*> envp, argv;
  for (std::string& v : variables) envp.push_back(v.data());
  envp.push_back(nullptr);
  // The arguments are copied because data() on the const originals would give const char*, and
  // posix_spawn takes non-const char pointers.
  std::vector<std::string> args = arguments;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's stdout goes to outputFile, truncated on each run, and stderr is duplicated onto
  // it, so `output` holds both streams in the order they were written.
  posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = -1;
  // posix_spawn does not search PATH, so argv[0] must be a path to the program. A nonzero result
  // is an error number, returned here as -1.
  const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return -1;
  int status = 0;
  // The call waits for the child to end, so the output file is complete before it is read.
  waitpid(pid, &status, 0);
  if (output) *output = testing::ReadFile(outputFile);
  // A child that ends without a normal exit also gives -1, which no test expects as an exit code.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Each test owns a scratch folder that holds the setup folder, the desktop root, the device root,
// the record of the test doubles and the script. `output` keeps the combined output of the last
// RunScript or other RunProgram call given it.
class TarvikProgram : public ::testing::Test {
 protected:
  std::filesystem::path SetupFolder() const { return scratch.path() / "setup"; }
  std::filesystem::path DesktopRoot() const { return scratch.path() / "desktop"; }
  std::filesystem::path Record() const { return scratch.path() / "record.txt"; }

  // The program builds the desktop for the given generation itself; generation 2 also receives the
  // Application Manager double. A nonzero exit records a fatal failure, with the provisioning
  // output, and leaves this helper.
  void Provision(int generation, const std::vector<std::string>& extra = {}) {
    std::vector<std::string> arguments = {TARVIK_PROGRAM, "--provision", "--generation", std::to_string(generation),
                                          "--desktop-root", DesktopRoot().string(), "--loader", TARVIK_TEST_PPCLOAD};
    if (generation == 2) arguments.insert(arguments.end(), {"--app-manager", TARVIK_TEST_APP_MANAGER});
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    std::string output;
    ASSERT_EQ(RunProgram(arguments, {}, scratch.path() / "provision.txt", &output), 0) << output;
  }
  void WriteDistribution(const testing::DescriptionKeys& changes) {
    // Writes each base file as 'x' bytes at its listed size, then a two-line licence and the
    // description with `changes` applied. A test that wants a file missing removes it after this
    // call.
    for (const auto& [name, size] : testing::BaseDistributionFiles()) testing::WriteFile(SetupFolder() / name, std::string(size, 'x'));
    testing::WriteFile(SetupFolder() / "licence.txt", "Line one of the licence.\nLine two.\n");
    testing::WriteFile(SetupFolder() / "Tarvik.tdf", testing::DescriptionText(changes));
  }
  // Runs the installer under the script; returns its exit code.
  int RunScript(const std::string& script, const std::vector<std::string>& environment = {}) {
    testing::WriteFile(scratch.path() / "run.script", script);
    std::vector<std::string> env = environment;
    // The record variable is appended after the caller's entries, so the doubles started by the
    // child always write to this test's record file.
    env.push_back("TARVIK_TEST_RECORD=" + Record().string());
    // The device root exists only on this command line, and the doubles report it back, as the
    // Load_Init and AppManager record lines show.
    return RunProgram({TARVIK_PROGRAM, "--headless", "--script", (scratch.path() / "run.script").string(),
                       "--setup-folder", SetupFolder().string(), "--desktop-root", DesktopRoot().string(), "--device-root",
                       (scratch.path() / "device").string()},
                      env, scratch.path() / "output.txt", &output);
  }
  std::string RecordText() const { return testing::ReadFile(Record()); }
  std::string RegistryText() const { return testing::ReadFile(DesktopRoot() / "registry.txt"); }

  testing::ScratchFolder scratch;
  std::string output;
};

TEST_F(TarvikProgram, ProvisioningMakesEitherGenerationOfTheServices) {
  Provision(2, {"--partner", "P1", "--partner", "P2"});
  EXPECT_TRUE(std::filesystem::exists(DesktopRoot() / "C:" / "Windows" / "System" / "libppcload.so"));
  const std::string registry = RegistryText();
  EXPECT_NE(registry.find("key \"HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\CEAppMgr.EXE\"\n"
                          "value \"\" string \"C:\\Program Files\\Windows CE Services\\CEAppMgr.exe\""),
            std::string::npos)
      << registry;
  // The second --partner produces its own key.
  EXPECT_NE(registry.find("Partners\\P2\""), std::string::npos);
  EXPECT_NE(testing::ReadFile(DesktopRoot() / "stand-ins.txt").find("CEAppMgr.exe|" + std::string(TARVIK_TEST_APP_MANAGER)),
            std::string::npos);
  // Back to the first generation, without partnerships at all.
  Provision(1, {"--without-partners-key"});
  // Provisioning generation 1 over the same root replaces the registry instead of adding to it:
  // neither the manager nor any Partners key is left.
  EXPECT_EQ(RegistryText().find("CEAppMgr"), std::string::npos);
  EXPECT_EQ(RegistryText().find("Partners"), std::string::npos);
  std::string out;
  // An unknown generation, and --partner without --provision, both end with exit code 2 before any
  // work is done.
  EXPECT_EQ(RunProgram({TARVIK_PROGRAM, "--provision", "--generation", "3"}, {}, scratch.path() / "x.txt", &out), 2);
  EXPECT_EQ(RunProgram({TARVIK_PROGRAM, "--partner", "P1"}, {}, scratch.path() / "x.txt", &out), 2);
}

// The run exits with 2, the output names the script path, and neither root folder exists
// afterwards. Together these show the script is checked before the desktop or the device is
// touched.
TEST_F(TarvikProgram, AScriptThatIsNotThereFailsBeforeAnythingIsMade) {
  WriteDistribution({});
  const std::filesystem::path desktop = scratch.path() / "fresh desktop", device = scratch.path() / "fresh device";
  const std::string script = (scratch.path() / "missing.script").string();
  EXPECT_EQ(RunProgram({TARVIK_PROGRAM, "--headless", "--script", script, "--setup-folder", SetupFolder().string(),
                        "--desktop-root", desktop.string(), "--device-root", device.string()},
                       {}, scratch.path() / "output.txt", &output),
            2);
  EXPECT_NE(output.find(script), std::string::npos) << output;
  EXPECT_FALSE(std::filesystem::exists(desktop));
  EXPECT_FALSE(std::filesystem::exists(device));
}

TEST_F(TarvikProgram, ChannelOneFromStartToSuccess) {
  Provision(1, {"--partner", "P1"});
  WriteDistribution({{"Settings/TarvikDLL", "libhooks.so"}});
  // The hook double copied in as the distributor library, named by TarvikDLL above; its About text
  // comes from TEST_HOOK_ABOUT.
  std::filesystem::copy_file(TARVIK_TEST_HOOKS_ABOUT_ONLY, SetupFolder() / "libhooks.so");
  // Click 101 opens About, whose text comes from the hook. The run then moves past the main
  // window, the licence, the filter question and the destination, and accepts the success message.
  const int exit = RunScript(
      "expect-text Noctaris Pro will now be loaded onto your Windows\u00AE CE device.\n"
      "click 101\nexpect-text About Noctaris Pro\nexpect-text The sky, from the distributor.\nok\n"
      "click 1\nexpect-text Please read the following License Agreement\nexpect-text Line two.\nok\n"
      "expect-text Would you like to install these \"File Filters\"\nok\n"
      "expect-text Select Desktop Destination\nexpect-text Destination Directory\nok\n"
      "expect-text Noctaris Pro Has Been Successfully Installed Onto Windows\u00AE CE Device.\nanswer ok\n",
      {"TEST_HOOK_ABOUT=The sky, from the distributor."});
  EXPECT_EQ(exit, 0) << output;
  const std::string record = RecordText();
  // OnAbout comes directly before Load_Init, and the loader is started on the device root given on
  // the command line.
  EXPECT_NE(record.find("OnAbout\nLoad_Init device=" + (scratch.path() / "device").string()), std::string::npos) << record;
  // The script path reaches the loader in desktop form: "Z:" in front of the host path, with every
  // slash turned into a backslash.
  std::string script = "Z:" + (SetupFolder() / "Noctaris.ld").string();
  std::replace(script.begin(), script.end(), '/', '\\');
  // The loader receives the CEAppName, the device install folder, 3700 as the required byte count,
  // and the script path last.
  EXPECT_NE(record.find("Load window=yes sh3 \"Noctaris\" \"\\Program Files\\Noctaris\" 3700 \"\" \"\" \"" + script + "\""),
            std::string::npos)
      << record;
  // Accepting the filter question registers the .nxs filter under the machine-wide Filters key.
  EXPECT_NE(RegistryText().find("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Pegasus\\Filters\\.nxs"), std::string::npos);
  // The uninstaller log lands in a folder named after the display name, not after CEAppName.
  EXPECT_TRUE(std::filesystem::exists(DesktopRoot() / "C:" / "Program Files" / "Noctaris Pro" / "unTarvik.log"));
}

TEST_F(TarvikProgram, ChannelTwoFromStartToTheApplicationManager) {
  Provision(2, {"--partner", "P1"});
  WriteDistribution({{"Settings/LicenseAgreement", kLeftOut}});
  // The installer is headless, so the manager it starts must be too, whatever it inherits.
  const int exit = RunScript(
      "expect-text Noctaris Pro will now be installed onto your Windows\u00AE CE device.\n"
      "click 1\nexpect-text Select Desktop Destination\nok\n"
      "expect-text File Filters\nok\n"
      "expect-text The Windows\u00AE CE Application Manager will now\nanswer ok\n",
      {"NOCTARIS_HEADLESS=0", "DISPLAY=:0"});
  // With no licence the script goes from the main window straight to the destination.
  EXPECT_EQ(exit, 0) << output;
  // In the second channel every file is copied into a display-name folder under the manager's own
  // folder.
  const std::filesystem::path destination = DesktopRoot() / "C:" / "Program Files" / "Windows CE Services" / "Noctaris Pro";
  for (const char* file : {"Noctaris.ini", "noctaris.cab", "data.cab", "libnxfilter.so", "unTarvik.exe", "unTarvik.log"})
    EXPECT_TRUE(std::filesystem::exists(destination / file)) << file;
  EXPECT_NE(RegistryText().find("Partners\\P1\\Filters\\.nxs\\InstalledFilters"), std::string::npos);
  // The manager double is started and not waited for, so its record line is polled for up to 200 ×
  // 20 ms, that is 4 seconds.
  for (int attempt = 0; attempt < 200 && RecordText().find("AppManager") == std::string::npos; ++attempt)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // Although the installer was given NOCTARIS_HEADLESS=0 and a DISPLAY, the manager reports
  // headless=1. It receives the ini path in brackets, along with the desktop and device roots.
  EXPECT_NE(RecordText().find("AppManager [C:\\Program Files\\Windows CE Services\\Noctaris Pro\\Noctaris.ini] desktop=" +
                              DesktopRoot().string() + " device=" + (scratch.path() / "device").string() +
                              " headless=1\n"),
            std::string::npos)
      << RecordText();
}

// A display name too long for the caption and the prompt is shortened there at a word, marked
// with "...": it neither runs under the close box nor is cut in the middle of a line.
TEST_F(TarvikProgram, ALongDisplayNameIsShortenedAtAWord) {
  Provision(1);
  WriteDistribution({{"Settings/DisplayName",
                      "Noctaris Pro Deluxe Planetarium Edition for the Discerning Amateur Astronomer and All of "
                      "Their Friends and Family"}});
  const std::string shot = (scratch.path() / "long-name.png").string();
  // Cancelling and confirming with yes ends the run with 3. The screenshot keeps the drawn caption
  // and prompt for inspection.
  EXPECT_EQ(RunScript("expect-text Noctaris Pro Deluxe\nexpect-text ...\nscreenshot " + shot +
                      "\ncancel\nanswer yes\n"),
            3)
      << output;
  EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST_F(TarvikProgram, CancelAtEveryQuestion) {
  struct Case {
    const char* name;
    int generation;
    std::string script;
    std::vector<std::string> environment;
    std::string missingFile = {};     // left out of the distribution
    std::string blockingFolder = {};  // a folder in the desktop root where a copy must go
    // The code every cancelled run in these tables gives; only the filter question row overrides
    // it, with 0.
    int exitCode = 3;
  };
  const std::string confirm = "expect-text Are you sure you want to exit this installation?\n";
  const std::string managerFolder = "C:/Program Files/Windows CE Services/Noctaris Pro";
  // Most rows refuse the exit question once, to show the run goes on, then accept it. Cancelling
  // the filter question only defers the filters, and the run succeeds. TEST_LOADER_FREE=10 leaves
  // 3700 − 10 = 3690 bytes to free. A folder where Noctaris.ini must go makes that copy fail until
  // Cancel.
  const std::vector<Case> cases = {
      {"main window", 1, "cancel\n" + confirm + "answer no\ncancel\n" + confirm + "answer yes\n", {}},
      {"licence", 1, "click 1\ncancel\n" + confirm + "answer no\ncancel\n" + confirm + "answer yes\n", {}},
      {"filter question", 1, "click 1\nok\ncancel\nexpect-text install the file filters later\nanswer ok\n"
                             "expect-text Successfully Installed\nanswer ok\n", {}, "", "", 0},
      {"destination", 2, "click 1\nok\ncancel\n" + confirm + "answer no\ncancel\n" + confirm + "answer yes\n", {}},
      {"filter destination", 1, "click 1\nok\nok\nexpect-text Select Desktop Destination\ncancel\n" + confirm +
                                    "answer yes\n", {}},
      {"previous installation", 1, "click 1\nok\nexpect-text A previous installation\nanswer no\n" + confirm +
                                       "answer no\nexpect-text A previous installation\nanswer no\n" + confirm +
                                       "answer yes\n",
       {"TEST_LOADER_INSTALLED=1"}},
      {"free space", 1, "click 1\nok\nexpect-text free at least 3690 bytes\nanswer yes\nanswer no\n" + confirm +
                            "answer yes\n",
       {"TEST_LOADER_FREE=10"}},
      {"copy retry", 2, "click 1\nok\nok\nexpect-text This file already exists.\nclick 6\n"
                        "expect-text Could not copy file.\nanswer yes\nexpect-text Could not copy file.\nanswer cancel\n"
                        "expect-text There was an error while copying\nanswer ok\n",
       {}, "", managerFolder + "/Noctaris.ini"},
      {"uninstaller failure", 1, "click 1\nok\nok\nok\nexpect-text The uninstaller failed to initialize correctly.\n"
                                 "answer no\n" + confirm + "answer yes\n",
       {}, "unTarvik.exe"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row gets a newly provisioned desktop and a rewritten distribution, so an earlier row's
    // copies, registry keys or blocking folder do not affect it.
    std::filesystem::remove_all(DesktopRoot());
    std::filesystem::remove_all(SetupFolder());
    Provision(c.generation, {"--partner", "P1"});
    WriteDistribution({});
    // The "uninstaller failure" row removes unTarvik.exe this way, so the uninstaller step fails.
    if (!c.missingFile.empty()) std::filesystem::remove(SetupFolder() / c.missingFile);
    // A folder in place of a destination file makes copying to that path fail, which brings up the
    // retry prompt.
    if (!c.blockingFolder.empty()) std::filesystem::create_directories(DesktopRoot() / c.blockingFolder);
    const int exit = RunScript(c.script, c.environment);
    EXPECT_EQ(exit, c.exitCode) << output;
    // A cancelled run must not leave the .nxs filter registered; rows that end with 0 are not
    // checked for this.
    if (c.exitCode != 0) {
      EXPECT_EQ(RegistryText().find("Filters\\.nxs"), std::string::npos);
    }
  }
}

TEST_F(TarvikProgram, EachLoadResultOfTheDescriptionShowsItsMessage) {
  struct Case {
    const char* name;
    int generation;  // of the desktop's device services
    testing::DescriptionKeys changes;
    std::vector<std::string> missing;  // files left out of the distribution
    std::string script;                // what the user sees and answers
    int exitCode;
  };
  // Ends a row at the main window: cancel, then yes to the exit question.
  const std::string cancelAtPrompt = "cancel\nanswer yes\n";
  const std::string unsupported = "Windows\u00AE CE Version 1.0 has been detected on your\n";
  const std::vector<Case> cases = {
      {"loader channel", 1, {}, {}, "expect-text will now be loaded onto your Windows\u00AE CE device.\n" + cancelAtPrompt, 3},
      {"manager channel", 2, {}, {}, "expect-text will now be installed onto your Windows\u00AE CE device.\n" + cancelAtPrompt, 3},
      {"no description", 1, {}, {"Tarvik.tdf"}, "expect-text The setup initialization file is either\nanswer ok\n", 3},
      {"no CEAppName", 1, {{"Settings/CEAppName", kLeftOut}}, {}, "expect-text missing or corrupt.\nanswer ok\n", 3},
      {"loader not supported", 1, {{"Settings/SupportCE10", "false"}}, {},
       "expect-text " + unsupported + "expect-text Please contact the software distributor.\nanswer ok\n", 3},
      {"manager not supported, leave", 2, {{"Settings/SupportCE20", "false"}}, {},
       "expect-text Windows\u00AE CE Version 2.0 has been detected\nexpect-text Would you like to continue anyway?\n"
       "answer no\n",
       3},
      {"manager not supported, take the loader", 2, {{"Settings/SupportCE20", "false"}}, {},
       "expect-text Would you like to continue anyway?\nanswer yes\n"
       "expect-text will now be loaded onto your Windows\u00AE CE device.\n" + cancelAtPrompt,
       3},
      {"format too new", 1, {{"Wizard/FileVersion", "5"}}, {}, "expect-text The setup file format is newer than\nanswer ok\n",
       3},
      {"distributor library missing", 1, {{"Settings/TarvikDLL", "libhooks.so"}}, {},
       "expect-text A distributor-provided DLL\nanswer ok\nexpect-text One or more files are missing.\nanswer ok\n", 3},
      {"load script missing", 1, {}, {"Noctaris.ld"}, "expect-text Could not locate the script file.\nanswer ok\n", 3},
      {"cabinet missing", 2, {}, {"data.cab"}, "expect-text One or more files are missing.\nanswer ok\n", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(DesktopRoot());
    std::filesystem::remove_all(SetupFolder());
    // The old record is removed so that its absence after the run shows loading wrote nothing.
    std::filesystem::remove(Record());
    Provision(c.generation);
    WriteDistribution(c.changes);
    for (const std::string& file : c.missing) std::filesystem::remove(SetupFolder() / file);
    EXPECT_EQ(RunScript(c.script), c.exitCode) << output;
    // Loading writes nothing: no run began.
    EXPECT_FALSE(std::filesystem::exists(Record())) << RecordText();
  }
}

TEST_F(TarvikProgram, ARepairedOrUnreadableRegistryIsToldBeforeTheInstallation) {
  // A value given twice is repaired (the last kept); a file that is no registry is set aside.
  const struct {
    std::string text;
    bool setAside;
  } cases[] = {
      {"key \"HKEY_CURRENT_USER\\Software\\Sky\"\nvalue \"Home\" string \"Paris\"\nvalue \"Home\" string \"Tokyo\"\n", false},
      {"this is not a registry\n", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::filesystem::remove_all(DesktopRoot());
    Provision(1);
    WriteDistribution({});
    // Appends the case's text to the registry file that provisioning wrote: either a value given
    // twice or a line that is not in registry form.
    testing::WriteFile(DesktopRoot() / "registry.txt", RegistryText() + c.text);
    EXPECT_EQ(RunScript("expect-text registry file\nanswer ok\nexpect-text will now be loaded\ncancel\nanswer yes\n"), 3)
        << output;
    // Besides the dialog, the notice also appears in the program's output with a "tarvik:" prefix.
    EXPECT_NE(output.find("tarvik: registry file"), std::string::npos) << output;
    // Only an unreadable file leaves a copy with this prefix beside it; in both cases the run
    // still reaches the main prompt.
    bool keptAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(DesktopRoot()))
      keptAside = keptAside || entry.path().filename().string().rfind("registry.txt.corrupt-", 0) == 0;
    EXPECT_EQ(keptAside, c.setAside);
  }
}

// A distributor library that has no hooks at all gets the corrupt message, and the run ends there
// with 3.
TEST_F(TarvikProgram, AHookLibraryWithoutHooksIsCorrupt) {
  Provision(1);
  WriteDistribution({{"Settings/TarvikDLL", "libhooks.so"}});
  std::filesystem::copy_file(TARVIK_TEST_HOOKS_NONE, SetupFolder() / "libhooks.so");
  EXPECT_EQ(RunScript("expect-text A distributor-provided DLL appears to be corrupt.\nanswer ok\n"), 3) << output;
}

TEST_F(TarvikProgram, AnOnCancelHookReplacesTheExitQuestion) {
  Provision(1);
  WriteDistribution({{"Settings/TarvikDLL", "libhooks.so"}});
  std::filesystem::copy_file(TARVIK_TEST_HOOKS_ALL, SetupFolder() / "libhooks.so");
  // OnCancel answers 1: the window stays, with no question in front of it (About opens, from
  // the button and from the system menu's command).
  EXPECT_EQ(RunScript("cancel\nkey escape\nclick 101\nok\ncommand 16\nok\n", {"TEST_HOOK_OnCancel=1"}), 3) << output;
  // OnStartup is recorded once, OnCancel once each for cancel and escape, and OnAbout once each
  // for click 101 and command 16.
  EXPECT_NE(RecordText().find("OnStartup 1\nOnCancel\nOnCancel\nOnAbout\nOnAbout\n"), std::string::npos) << RecordText();
}

TEST_F(TarvikProgram, TheFolderPickerSelectsTheFolderItShows) {
  Provision(2, {"--partner", "P1"});
  WriteDistribution({{"Settings/LicenseAgreement", kLeftOut}});
  std::filesystem::create_directories(DesktopRoot() / "C:" / "Apps" / "Sky");
  testing::WriteFile(DesktopRoot() / "C:" / "Apps" / "Sky" / "readme.txt", "x");
  // A file path in the edit box makes the picker open on the file's folder. A folder that does not
  // exist gives an error and the dialog stays open. The picker is then cancelled and an existing
  // folder is typed.
  const int exit = RunScript(
      "click 1\ntype 1004 C:\\Apps\\Sky\\readme.txt\nclick 1005\nexpect-text Select Install Directory\n"
      "expect-text readme.txt\nexpect-text Select\nok\n"
      // The picker showed the file's folder, and Select returned it.
      "type 1004 C:\\Apps\\Missing\\Deeper\nok\nexpect-text An unexpected error occurred\nanswer ok\n"
      "click 1005\ncancel\ntype 1004 C:\\Apps\\Sky\nok\n"
      "ok\nexpect-text Application Manager will now\nanswer ok\n");
  EXPECT_EQ(exit, 0) << output;
  // Noctaris.ini lands in the folder typed last.
  EXPECT_TRUE(std::filesystem::exists(DesktopRoot() / "C:" / "Apps" / "Sky" / "Noctaris.ini"));
}

TEST_F(TarvikProgram, TheOverwriteQuestionNamesTheFile) {
  Provision(2, {"--partner", "P1"});
  WriteDistribution({{"Settings/LicenseAgreement", kLeftOut}, {"Wizard/FileFilterCount", "0"}});
  const std::filesystem::path destination = DesktopRoot() / "C:" / "Program Files" / "Windows CE Services" / "Noctaris Pro";
  for (const char* file : {"Noctaris.ini", "noctaris.cab", "data.cab"}) testing::WriteFile(destination / file, "old");
  // The question names Noctaris.ini and the answer click 7 keeps the old file. For noctaris.cab
  // the answer click 1013 is given, and after it data.cab is overwritten without a question.
  const int exit = RunScript(
      "click 1\nok\nexpect-text This file already exists.\nexpect-text Noctaris.ini\nclick 7\n"
      "expect-text noctaris.cab\nclick 1013\nexpect-text Application Manager will now\nanswer ok\n");
  EXPECT_EQ(exit, 0) << output;
  EXPECT_EQ(testing::ReadFile(destination / "Noctaris.ini"), "old");
  // 9000 bytes, the distribution's size, instead of the 3 bytes of "old", shows data.cab was
  // overwritten.
  EXPECT_EQ(std::filesystem::file_size(destination / "data.cab"), 9000u);
}

}  // namespace
}  // namespace installer
