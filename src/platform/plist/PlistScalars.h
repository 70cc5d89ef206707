#pragma once
// The text of a property list's leaf elements turned into values: <string>, <integer>,
// <real>, <date> and <data> (see PlistXmlReader for the forms each accepts).

#include <string>
#include <string_view>

#include "platform/plist/PlistValue.h"

namespace hh {

class PlistScalars {
public:
    // Sets out from the text inside element; false with problem set when the text is not of
    // the element's form.
    static bool Convert(std::string_view element, std::string_view text, PlistValue& out,
                        std::string& problem);

    static bool Integer(std::string_view text, int64_t& out);
    static bool Real(std::string_view text, double& out);
    // "YYYY-MM-DDTHH:MM:SSZ" with a real calendar day.
    static bool Date(std::string_view text);
    // Base64 with white space anywhere; the final padding may be left out.
    static bool Base64(std::string_view text, std::string& bytes);
};

}  // namespace hh
