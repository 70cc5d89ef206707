/*
 * Cuts XML text into tokens, one for each call of Next. The characters at pos_ decide the path:
 * text and CDATA go to ReadText, other "<?" and "<!" markup is skipped, and the rest is read as a
 * tag. Advance counts newlines into line_, so code that moves pos_ directly must not cross one.
 * Start and end tags are not matched with each other; that is left to the caller. The scanner
 * keeps only a view, so the text must outlive it.
 */
#include "platform/plist/XmlScanner.h"

#include <cstdint>

namespace hh {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsNameChar(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    // Bytes from 0x80 up pass, so UTF-8 names are accepted without a closer check. The cast
    // matters because char may be signed, and such bytes would then compare as negative.
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || c == '_' ||
           c == '-' || c == '.' || c == ':' || u >= 0x80;
}

// Code point as UTF-8; false for values XML does not allow as characters.
bool AppendUtf8(uint32_t cp, std::string& out) {
    // The range 0xD800 to 0xDFFF holds the UTF-16 surrogates, which are not characters on their
    // own.
    if (cp == 0 || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
        return false;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // The lead byte takes the high bits and each following byte six more: 0xE9 becomes 0xC3
        // 0xA9.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return true;
}

}  // namespace

XmlScanner::XmlScanner(std::string_view text) : text_(text) {}

bool XmlScanner::StartsWith(std::string_view prefix) const {
    // pos_ never passes the end of the text, so substr is valid even there, where it gives an
    // empty view.
    return text_.substr(pos_).starts_with(prefix);
}

void XmlScanner::Advance(size_t count) {
    // A count that reaches past the end stops at the end.
    for (size_t end = pos_ + count; pos_ < end && pos_ < text_.size(); ++pos_) {
        if (text_[pos_] == '\n')
            ++line_;
    }
}

void XmlScanner::SkipSpace() {
    while (pos_ < text_.size() && IsSpace(text_[pos_]))
        Advance(1);
}

std::string XmlScanner::At(std::string_view problem) const {
    return "line " + std::to_string(line_) + ": " + std::string(problem);
}

bool XmlScanner::Next(XmlToken& token, std::string& error) {
    for (;;) {
        // Reset on each round, so that a token after skipped markup gets the line where it begins
        // itself.
        token = XmlToken{};
        token.line = line_;
        if (pos_ >= text_.size()) {
            token.kind = XmlToken::Kind::EndOfInput;
            return true;
        }
        // CDATA also begins with "<!", so it must be tested before the markup below, or its text
        // would be skipped as a declaration.
        if (text_[pos_] != '<' || StartsWith("<![CDATA["))
            return ReadText(token, error);
        if (StartsWith("<?") || StartsWith("<!")) {
            if (!SkipMarkup(error))
                return false;
            continue;
        }
        return ReadTag(token, error);
    }
}

bool XmlScanner::SkipMarkup(std::string& error) {
    std::string_view close;
    if (StartsWith("<?"))
        close = "?>";
    else if (StartsWith("<!--"))
        close = "-->";
    if (!close.empty()) {
        size_t end = text_.find(close, pos_ + 2);
        if (end == std::string_view::npos) {
            error = At(close == "?>" ? "a processing instruction is not closed"
                                     : "a comment is not closed");
            return false;
        }
        // end is a position in the whole text while Advance takes a distance, hence the
        // subtraction.
        Advance(end + close.size() - pos_);
        return true;
    }
    // <!DOCTYPE ...>, possibly with an internal subset in brackets and quoted ids.
    int brackets = 0;
    char quote = 0;
    for (Advance(2); pos_ < text_.size(); Advance(1)) {
        char c = text_[pos_];
        if (quote != 0) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '[') {
            ++brackets;
        } else if (c == ']') {
            --brackets;
        } else if (c == '>' && brackets <= 0) {
            Advance(1);
            return true;
        }
    }
    error = At("a <!...> declaration is not closed");
    return false;
}

bool XmlScanner::ReadName(std::string& name) {
    size_t start = pos_;
    while (pos_ < text_.size() && IsNameChar(text_[pos_]))
        ++pos_;
    name.assign(text_.substr(start, pos_ - start));
    return !name.empty();
}

bool XmlScanner::ReadTag(XmlToken& token, std::string& error) {
    Advance(1);  // '<'
    bool closing = pos_ < text_.size() && text_[pos_] == '/';
    if (closing)
        Advance(1);
    if (!ReadName(token.name)) {
        error = At("a tag has no element name");
        return false;
    }
    if (closing) {
        // White space may follow the name, as in "</dict >", but nothing else.
        SkipSpace();
        if (pos_ >= text_.size() || text_[pos_] != '>') {
            error = At("the end tag </" + token.name + " is not closed");
            return false;
        }
        Advance(1);
        token.kind = XmlToken::Kind::End;
        return true;
    }
    bool selfClosing = false;
    if (!SkipAttributes(selfClosing, error))
        return false;
    token.kind = selfClosing ? XmlToken::Kind::SelfClosing : XmlToken::Kind::Start;
    return true;
}

bool XmlScanner::SkipAttributes(bool& selfClosing, std::string& error) {
    for (;;) {
        // Recorded before the space is skipped, because an attribute must be set off by white
        // space: a="1"b="2" is refused.
        bool spaced = pos_ < text_.size() && IsSpace(text_[pos_]);
        SkipSpace();
        if (pos_ >= text_.size())
            break;
        if (text_[pos_] == '>') {
            Advance(1);
            return true;
        }
        if (StartsWith("/>")) {
            Advance(2);
            selfClosing = true;
            return true;
        }
        std::string attribute;
        if (!spaced || !ReadName(attribute))
            break;
        SkipSpace();
        if (pos_ >= text_.size() || text_[pos_] != '=')
            break;
        Advance(1);
        SkipSpace();
        if (pos_ >= text_.size() || (text_[pos_] != '"' && text_[pos_] != '\''))
            break;
        // The value runs to the next quote of the same sort, so '>' and the other quote may stand
        // inside it.
        size_t end = text_.find(text_[pos_], pos_ + 1);
        if (end == std::string_view::npos)
            break;
        Advance(end + 1 - pos_);
    }
    // The breaks above all lead here. The line is where scanning stopped, which can be below the
    // line where the tag began.
    error = At("a start tag is not well-formed");
    return false;
}

bool XmlScanner::ReadText(XmlToken& token, std::string& error) {
    token.kind = XmlToken::Kind::Text;
    // Plain characters, entities and CDATA sections collect in one token, up to the next tag or
    // other markup: "a&amp;<![CDATA[<b>]]>" gives "a&<b>".
    while (pos_ < text_.size()) {
        char c = text_[pos_];
        if (c == '<') {
            if (!StartsWith("<![CDATA["))
                return true;
            if (!ReadCData(token.text, error))
                return false;
        } else if (c == '&') {
            if (!ReadEntity(token.text, error))
                return false;
        } else if (c == '\0') {
            error = At("a NUL character in the text");
            return false;
        } else {
            token.text += c;
            Advance(1);
        }
    }
    // The end of the input also ends the text without an error; the next call then returns
    // EndOfInput.
    return true;
}

bool XmlScanner::ReadCData(std::string& out, std::string& error) {
    size_t start = pos_ + 9;  // past "<![CDATA["
    size_t end = text_.find("]]>", start);
    if (end == std::string_view::npos) {
        error = At("a CDATA section is not closed");
        return false;
    }
    // The section is copied as it stands, so an "&lt;" inside it stays four characters.
    out.append(text_.substr(start, end - start));
    Advance(end + 3 - pos_);
    return true;
}

bool XmlScanner::ReadEntity(std::string& out, std::string& error) {
    // The longest entity, "&#x10FFFF;", has 10 characters; look no further than that.
    size_t semicolon = text_.substr(pos_, 12).find(';');
    // find counts from pos_, so the result is shifted to a position in the whole text. npos is
    // kept as it is, since adding to it would wrap to a position that looks real.
    size_t end = semicolon == std::string_view::npos ? semicolon : pos_ + semicolon;
    if (end == std::string_view::npos) {
        error = At("an '&' that starts no entity");
        return false;
    }
    std::string_view name = text_.substr(pos_ + 1, end - pos_ - 1);
    static constexpr std::pair<std::string_view, char> kNamed[] = {
        {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
    for (const auto& [entity, c] : kNamed) {
        if (name == entity) {
            out += c;
            Advance(end + 1 - pos_);
            return true;
        }
    }
    bool valid = name.size() >= 2 && name[0] == '#';
    uint32_t cp = 0;
    if (valid) {
        // Only a small x marks hexadecimal; in "&#X41;" the X is taken for a digit and refused.
        bool hex = name[1] == 'x';
        std::string_view digits = name.substr(hex ? 2 : 1);
        valid = !digits.empty();
        for (char d : digits) {
            int v = -1;
            if (d >= '0' && d <= '9')
                v = d - '0';
            else if (hex && d >= 'a' && d <= 'f')
                v = d - 'a' + 10;
            else if (hex && d >= 'A' && d <= 'F')
                v = d - 'A' + 10;
            // Testing cp before it grows keeps the next step at or below 0x10FFFFF, so it cannot
            // wrap in 32 bits however many digits follow. A final value above 0x10FFFF is refused
            // by AppendUtf8.
            if (v < 0 || cp > 0x10FFFF) {
                valid = false;
                break;
            }
            // For "&#x41;" cp goes 4, then 4 * 16 + 1 = 65, the letter A.
            cp = cp * (hex ? 16 : 10) + static_cast<uint32_t>(v);
        }
        valid = valid && AppendUtf8(cp, out);
    }
    if (!valid) {
        error = At("unknown entity &" + std::string(name) + ";");
        return false;
    }
    Advance(end + 1 - pos_);
    return true;
}

}  // namespace hh
