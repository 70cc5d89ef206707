/*
 * Builds a tree of PlistValue from XML text by recursive descent. Parse turns away binary and
 * UTF-16 input, then runs a Parser, which pulls tokens from XmlScanner into tok_ and passes leaf
 * text to PlistScalars. A method that fails sets error_ and returns false, and its callers return
 * at once, so the first problem is the one reported. After a successful Value, tok_ is still on
 * the last token of that value, and the caller has to move on itself.
 */
#include "platform/plist/PlistXmlReader.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "platform/plist/PlistScalars.h"
#include "platform/plist/XmlScanner.h"

namespace hh {
namespace {

using Kind = XmlToken::Kind;

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::string Describe(const XmlToken& token) {
    switch (token.kind) {
        case Kind::Start:
            return "<" + token.name + ">";
        case Kind::End:
            return "</" + token.name + ">";
        case Kind::SelfClosing:
            return "<" + token.name + "/>";
        case Kind::Text:
            return "text '" + token.text.substr(0, 20) + "'";
        case Kind::EndOfInput:
            break;
    }
    return "the end of the text";
}

// Recursive descent over the scanner's tokens; tok_ is the token being looked at.
class Parser {
public:
    explicit Parser(std::string_view text) : scanner_(text) {}

    PlistParse Document() {
        PlistValue value;
        // A tree that was only partly built is dropped here; the caller gets either a value or an
        // error.
        if (!Body(value))
            return {std::nullopt, error_};
        return {std::move(value), {}};
    }

private:
    bool Body(PlistValue& value) {
        if (!NextSignificant())
            return false;
        if (tok_.kind == Kind::EndOfInput)
            return Fail("no property list in the text");
        // Text tokens have an empty name, so only tags can match. Without the wrapper, this first
        // token already begins the value.
        bool wrapped = tok_.name == "plist" && tok_.kind != Kind::End;
        if (wrapped) {
            if (tok_.kind == Kind::SelfClosing)
                return Fail("<plist> holds no value");
            if (!NextSignificant())
                return false;
            // Catches <plist></plist>, for which Value would only complain about an unexpected end
            // tag.
            if (tok_.kind == Kind::End && tok_.name == "plist")
                return Fail("<plist> holds no value");
        }
        if (!Value(value, 0) || !NextSignificant())
            return false;
        if (wrapped) {
            if (tok_.kind != Kind::End || tok_.name != "plist")
                return Fail("expected </plist>, found " + Describe(tok_));
            if (!NextSignificant())
                return false;
        }
        // Only one value may stand at the top: "<true/><true/>" fails here.
        if (tok_.kind != Kind::EndOfInput)
            return Fail(Describe(tok_) + " after the end of the property list");
        return true;
    }

    bool NextToken() {
        // The scanner puts the line number into error_ itself, so Fail is not used.
        if (scanner_.Next(tok_, error_))
            return true;
        return false;
    }

    // The next token that is not white space between elements.
    bool NextSignificant() {
        do {
            if (!NextToken())
                return false;
        } while (tok_.kind == Kind::Text && IsBlank(tok_.text));
        return true;
    }

    bool Fail(std::string problem) {
        // The line is where tok_ begins, so the current token decides which line an error names.
        error_ = "line " + std::to_string(tok_.line) + ": " + std::move(problem);
        return false;
    }

    bool Value(PlistValue& out, int depth) {
        if (tok_.kind != Kind::Start && tok_.kind != Kind::SelfClosing)
            return Fail("expected a value, found " + Describe(tok_));
        // Both must be copies, because Content and the container methods overwrite tok_ while
        // reading on.
        const std::string element = tok_.name;
        const bool empty = tok_.kind == Kind::SelfClosing;
        if (element == "dict" || element == "array") {
            // The depth counts the containers already open: the outermost sees 0, the 128th sees
            // 127 and passes, the 129th sees 128 and is refused. Recursion runs only through
            // Value, so this one test bounds the stack.
            if (depth >= PlistXmlReader::kMaxDepth)
                return Fail("arrays and dictionaries nest deeper than " +
                            std::to_string(PlistXmlReader::kMaxDepth));
            return element == "dict" ? Dict(out, depth + 1, empty) : Array(out, depth + 1, empty);
        }
        if (element == "true" || element == "false") {
            std::string text;
            if (!empty && !Content(element, text))
                return false;
            // White space is let through, so "<true> </true>" counts as true.
            if (!IsBlank(text))
                return Fail("<" + element + "> holds text");
            out.value = element == "true";
            return true;
        }
        if (element == "key")
            return Fail("<key> outside a dictionary");
        if (element != "string" && element != "integer" && element != "real" && element != "date" &&
            element != "data")
            return Fail("unknown element <" + element + ">");
        std::string text;
        // Content moves tok_ to the end tag. The line is kept so that a conversion error names the
        // line of the start tag, even when the text spans several lines.
        const int line = tok_.line;
        if (!empty && !Content(element, text))
            return false;
        std::string problem;
        if (!PlistScalars::Convert(element, text, out, problem)) {
            tok_.line = line;
            return Fail(problem);
        }
        return true;
    }

    bool Dict(PlistValue& out, int depth, bool empty) {
        PlistValue::Dict dict;
        // A self-closing <dict/> has no end tag to wait for, so the loop must not read a token;
        // the result is an empty dictionary.
        while (!empty) {
            if (!NextSignificant())
                return false;
            if (tok_.kind == Kind::End && tok_.name == "dict")
                break;
            if (tok_.name != "key" || tok_.kind == Kind::End || tok_.kind == Kind::Text ||
                tok_.kind == Kind::EndOfInput)
                return Fail("expected <key> or </dict>, found " + Describe(tok_));
            std::string key;
            // A self-closing <key/> has no content to read and stands for the empty key.
            if (tok_.kind == Kind::Start && !Content("key", key))
                return false;
            if (!NextSignificant())
                return false;
            // Without this test, a key right before </dict> would give Value's general message
            // instead of one that names the key.
            if (tok_.kind == Kind::End && tok_.name == "dict")
                return Fail("the key '" + key + "' has no value");
            PlistValue entry;
            // The depth was already raised by the caller of Dict, so it is passed on unchanged.
            // tok_ is on the first token of the value, as Value expects.
            if (!Value(entry, depth))
                return false;
            Insert(dict, std::move(key), std::move(entry));
        }
        out.value = std::move(dict);
        return true;
    }

    static void Insert(PlistValue::Dict& dict, std::string key, PlistValue entry) {
        // A repeated key keeps its first position but takes the last value: a=1, b=2, a=3 becomes
        // a=3, b=2. The scan makes building a dictionary quadratic in its number of keys.
        for (auto& [name, value] : dict) {
            if (name == key) {
                value = std::move(entry);
                return;
            }
        }
        dict.emplace_back(std::move(key), std::move(entry));
    }

    bool Array(PlistValue& out, int depth, bool empty) {
        PlistValue::Array array;
        while (!empty) {
            if (!NextSignificant())
                return false;
            if (tok_.kind == Kind::End && tok_.name == "array")
                break;
            // The token just read belongs to the item, so Value starts from it without reading
            // another.
            PlistValue item;
            if (!Value(item, depth))
                return false;
            array.push_back(std::move(item));
        }
        out.value = std::move(array);
        return true;
    }

    // The character data of element up to its end tag; no element may stand inside.
    bool Content(const std::string& element, std::string& text) {
        for (;;) {
            // NextToken is used rather than NextSignificant, because white space inside a string
            // belongs to its value.
            if (!NextToken())
                return false;
            switch (tok_.kind) {
                case Kind::Text:
                    // Text is appended because a comment splits it into two tokens: "a<!--x-->b"
                    // arrives as "a" and "b".
                    text += tok_.text;
                    break;
                case Kind::End:
                    if (tok_.name == element)
                        return true;
                    return Fail("</" + tok_.name + "> closes <" + element + ">");
                case Kind::EndOfInput:
                    return Fail("<" + element + "> is not closed");
                default:
                    return Fail(Describe(tok_) + " inside <" + element + ">");
            }
        }
    }

    XmlScanner scanner_;
    XmlToken tok_;
    std::string error_;
};

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

}  // namespace

PlistParse PlistXmlReader::Parse(std::string_view text) {
    if (text.starts_with("bplist"))
        return {std::nullopt,
                "a binary property list; only the XML form is read (convert it with "
                "plutil -convert xml1)"};
    if (text.starts_with("\xFE\xFF") || text.starts_with("\xFF\xFE"))
        return {std::nullopt, "UTF-16 text; property lists are read as UTF-8"};
    // If it stayed, the mark would be scanned as text before the first tag and refused as
    // something that is no value.
    if (text.starts_with(kUtf8Bom))
        text.remove_prefix(kUtf8Bom.size());
    return Parser(text).Document();
}

}  // namespace hh
