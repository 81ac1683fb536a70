#pragma once
// The help file format (".htp"): a small subset of HTML.
//
//   <title>...</title>                 the document's title (shown in the taskbar)
//   <h1> <h2> <h3>                     headings (h4 to h6 count as h3)
//   <p>  <br>  <hr>  <div>             paragraphs, a line break, a rule, a plain block
//   <ul> <ol> <li>                     bulleted and numbered lists, nested
//   <dl> <dt> <dd>                     terms and their explanations
//   <b> <strong>                       bold text
//   <a name="x"> or <a id="x">         an anchor: a place links can lead to
//   <a href="#x">, <a href="F.htp#x">  a link to an anchor of this or another help file
//   &amp; &lt; &gt; &quot; &apos; &nbsp; &#NNN; &#xHHH; and a few named characters that
//   Tahoma has (&deg; &times; &minus; &ndash; &mdash; &ldquo; &rdquo; &bull; &hellip; ...)
//   <!-- comments -->
//
// Any other tag is ignored (its text is kept); the content of <script> and <style> is
// dropped. Names of tags and attributes are case-insensitive. Blocks close each other
// as HTML's do, so unclosed or stray tags never lose text. Malformed UTF-8 becomes
// U+FFFD. Text beyond kMaxHelpTextBytes is not read.
#include <cstddef>
#include <string_view>

#include "standins/peghelp/help_document.h"

namespace help {

inline constexpr std::size_t kMaxHelpTextBytes = 1024 * 1024;

// A pure function of the text: never fails, whatever the input.
HelpDocument ParseHelpText(std::string_view text);

}  // namespace help
