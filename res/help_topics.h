// Which topic of the user guide (res/help) explains each command, dialog, page and window.
#pragma once

// The help ids of the pages and windows that have no command of their own.
namespace HelpId {

inline constexpr int EditWindow = 1;
inline constexpr int HexView = 2;
inline constexpr int VisualEditor = 3;
inline constexpr int UserToolPage = 32829;
inline constexpr int ToolbarPage = 32872;
inline constexpr int FilterPage = 32874;
inline constexpr int ScrollPage = 32882;
inline constexpr int ExtractParameterPage = 32884;
inline constexpr int ExtractStep1Page = 32885;
inline constexpr int ExtractStep2Page = 32886;
inline constexpr int ViewPage = 32887;
inline constexpr int MousePage = 32889;
inline constexpr int HtmlTitlePage = 32917;
inline constexpr int HtmlColorPage = 32918;
inline constexpr int RulerPage = 32953;
inline constexpr int FileListPage = 32964;

}  // namespace HelpId

// The name of the topic's anchor for a `HelpContext`; "contents" for one without a topic.
const char* HelpTopic(int context);
