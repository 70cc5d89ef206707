#pragma once
// Splits the XML text of a property list into start tags, end tags and text, which is all a
// property list needs. The XML declaration, the DOCTYPE, comments and processing instructions
// are skipped; character data keeps its white space, with entities (&lt; &amp; &#x41; ...)
// and CDATA sections decoded. Attributes are checked for form and otherwise ignored. Any
// text that is not well-formed gives an error naming the line; the scanner never reads past
// the end of its input.

#include <string>
#include <string_view>

namespace hh {

struct XmlToken {
    enum class Kind { Start, End, SelfClosing, Text, EndOfInput };
    Kind kind = Kind::EndOfInput;
    std::string name;  // the element of a tag
    std::string text;  // decoded character data of a Text token
    int line = 1;      // where the token begins
};

class XmlScanner {
public:
    explicit XmlScanner(std::string_view text);

    // The next token; false with error set when the text is not well-formed there.
    bool Next(XmlToken& token, std::string& error);
    int Line() const { return line_; }

private:
    bool SkipMarkup(std::string& error);  // <?...?>, <!--...-->, <!DOCTYPE ...>
    bool ReadTag(XmlToken& token, std::string& error);
    bool ReadText(XmlToken& token, std::string& error);
    bool ReadCData(std::string& out, std::string& error);
    bool ReadEntity(std::string& out, std::string& error);
    bool ReadName(std::string& name);
    bool SkipAttributes(bool& selfClosing, std::string& error);
    void SkipSpace();
    bool StartsWith(std::string_view prefix) const;
    void Advance(size_t count);
    std::string At(std::string_view problem) const;

    std::string_view text_;
    size_t pos_ = 0;
    int line_ = 1;
};

}  // namespace hh
