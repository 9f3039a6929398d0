#include "update/fetch.h"

namespace tw {

void percent_encode_into(std::string_view bytes, std::string& out) {
    static constexpr char digits[] = "0123456789ABCDEF";
    for (char c : bytes) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_';
        if (unreserved) {
            out.push_back(c);
        } else {
            const auto b = static_cast<unsigned char>(c);
            out.push_back('%');
            out.push_back(digits[b >> 4]);
            out.push_back(digits[b & 0x0F]);
        }
    }
}

std::string percent_encode(std::string_view text) {
    std::string out;
    percent_encode_into(text, out);
    return out;
}

bool has_dot_dot(std::string_view text) {
    return text.find("..") != std::string_view::npos;
}

}  // namespace tw
