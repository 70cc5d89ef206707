#pragma once
// Text from data files made safe for a message: valid UTF-8 is kept as it is (so names such as
// "转盘" stay readable), and every byte that is not part of a valid sequence, and every control
// character, is written as \xNN.

#include <string>
#include <string_view>

namespace hh {

std::string PrintableText(std::string_view text);

}  // namespace hh
