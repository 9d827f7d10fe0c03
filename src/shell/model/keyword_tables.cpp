#include "shell/model/keyword_tables.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/ascii.h"

namespace {

// clang-format off
constexpr std::string_view kCKeywords[] = {
    "__asm", "__fastcall", "__self", "auto", "float", "__segment", "__based", "for", "__segname",
    "break", "__fortran", "short", "case", "goto", "signed", "__cdecl", "__huge", "sizeof", "char",
    "if", "static", "const", "__inline", "struct", "continue", "int", "switch", "default",
    "__interrupt", "typedef", "do", "__loadds", "union", "double", "long", "unsigned", "else",
    "__near", "void", "enum", "__pascal", "volatile", "__export", "register", "while", "extern",
    "return", "__far", "__saveregs", "#define", "#error", "#include", "#elif", "#if", "#line",
    "#else", "#ifdef", "#pragma", "#endif", "#ifndef", "#undef", "_based", "_segname", "fortran",
    "_fortran", "_cdecl", "cdecl", "huge", "_huge", "_inline", "interrupt", "_interrupt", "_loadds",
    "near", "_near", "pascal", "_pascal", "_export", "far", "_far", "_saveregs",
};

constexpr std::string_view kCppKeywords[] = {
    "class", "operator", "try", "delete", "private", "virtual", "friend", "protected",
    "__multiple_inheritance", "inline", "public", "__single_inheritance", "new", "this",
    "__virtual_inheritance",
};

// An entry that ends in a blank is a tag that takes attributes.
constexpr std::string_view kHtmlKeywords[] = {
    "<HTML>", "</HTML>", "<HEAD>", "</HEAD>", "<TITLE>", "</TITLE>", "<BODY>", "<BODY ", "</BODY>",
    "BACKGROUND=", "<B>", "<I>", "<A ", "<P>", "</I>", "</B>", "</P>", "SRC=", "ALT=", "<TH>",
    "<TH ", "<TD>", "<TD ", "<TR>", "<TR ", "<UL>", "<UL ", "<OL>", "<UL ", "<DL>", "<DL ", "<LI>",
    "<DT>", "<DD>", "<BR>", "<HR>", "<HR ", "</A>", "<PRE>", "TEXT=", "LINK=", "<SUP>", "<SUB>",
    "<FONT>", "<FONT ", "</FONT>", "SIZE=", "HREF=", "NAME=", "<IMG ", "</TH>", "</TD>", "</TR>",
    "</UL>", "</OL>", "</DL>", "TYPE=", "<INPUT", "VALUE=", "<FORM>", "<FORM ", "</PRE>", "<NOBR>",
    "WIDTH=", "VLINK=", "ALINK=", "</SUP>", "</SUB>", "COLOR=", "ALIGN=", "NOWRAP", "CHECKED",
    "</FORM>", "METHOD=", "ACTION=", "<INPUT>", "<BLINK>", "BORDER=", "BORDER", "HSPACE=",
    "VSPACE=", "HEIGHT=", "<TABLE>", "<TABLE ", "VALIGN=", "</NOBR>", "<CENTER>", "</BLINK>",
    "ROWSPAN=", "COLSPAN=", "</TABLE>", "</CENTER>", "<CAPTION>", "<BR CLEAR ", "MAXLENGTH=",
    "</CAPTION>", "<BR CLEAR>", "CELLPADDING=", "CELLSPACING=", "<!", "<U>", "<S>", "</S>", "</U>",
    "<H1>", "<H2>", "<H3>", "<H4>", "<H5>", "<H6>", "</H1>", "</H2>", "</H3>", "</H4>", "</H5>",
    "</H6>", "<EM>", "COLS=", "ROWS=", "</EM>", "<BASE>", "<META>", "COMPACT", "LOWSRC=", "<FRAME>",
    "<SELECT>", "<SELECT ", "SELECTED", "<OPTION>", "<STRONG>", "NOSHARED", "CONTENT=", "NORESIZE",
    "BGCOLOR=", "MULTIPLEY", "<ADDRESS>", "</SELECT>", "</STRONG>", "<NOFRAME>", "SCROLLING",
    "</NOFRAME>", "<TEXTAREA>", "<TEXTAREA ", "</ADDRESS>", "<BASEFONT ", "<FRAMESET>",
    "</TEXTAREA>", "HTTP-EQUIV=", "</FRAMESET>", "BACKGROUND=", "MARGINWIDTH=", "MARGINHEIGHT=",
    "<BLOCKQUOTE>", "</BLOCKQUOTE>", "<CAPTION ", "<FRAMESET ", "<FRAME ", "TARGET=", "ISMAP",
    "<MAP>", "<MAP ", "</MAP>", "<AREA ", "SHAPE=", "COORDS=", "NOHREF", "USEMAP=", "<DIV>",
    "<DIV ", "</DIV>", "WRAP=", "<APPLET>", "<APPLET ", "</APPLET>", "PARAM ", "CODE=", "CODEBASE=",
    "<SCRIPT>", "<SCRIPT ", "</SCRIPT>", "LANGUAGE=", "<BASE ",
};
// clang-format on

std::vector<std::string> LowerCaseHtmlKeywords() {
    std::vector<std::string> words(std::begin(kHtmlKeywords), std::end(kHtmlKeywords));
    for (std::string& word : words) std::ranges::transform(word, word.begin(), ToAsciiLower);
    return words;
}

}  // namespace

KeywordTable CKeywords() {
    return kCKeywords;
}

KeywordTable CppKeywords() {
    return kCppKeywords;
}

KeywordTable UpperCaseHtmlKeywords() {
    return kHtmlKeywords;
}

KeywordTable HtmlKeywords() {
    static const std::vector<std::string> lowerCase = LowerCaseHtmlKeywords();
    static const std::vector<std::string_view> both = [] {
        std::vector<std::string_view> words(std::begin(kHtmlKeywords), std::end(kHtmlKeywords));
        words.insert(words.end(), lowerCase.begin(), lowerCase.end());
        return words;
    }();
    return both;
}
