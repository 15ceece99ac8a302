/*
 * Turns whole numbers into text by splitting off the sign, collecting the digits of the unsigned
 * magnitude and writing them out in reading order.
 */
#include "engine/ui/NumberFormat.h"

namespace engine {

namespace {

// Digits of `magnitude`, most significant first, into `digits`; returns how many.
int Digits(unsigned long long magnitude, char (&digits)[24]) {
    // The units digit is stored first, so 123 becomes 3, 2, 1 and callers walk the array
    // backwards. The do loop gives 0 its one digit, and a 64-bit value needs at most 20 places.
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    return count;
}

unsigned long long Magnitude(long long value) {
    // Negating in unsigned arithmetic keeps the smallest 64-bit value whole.
    return value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
}

} // namespace

void NumberFormat::WriteGrouped(std::string& out, long long value, std::string_view separator) {
    out.clear();
    if (value < 0) out.push_back('-');
    char digits[24];
    int count = Digits(Magnitude(value), digits);
    for (int i = count - 1; i >= 0; --i) {
        out.push_back(digits[i]);
        // Here i is the number of digits still to come: 1234567 gets separators at i = 6 and i =
        // 3, and none at the end.
        if (i > 0 && i % 3 == 0) out.append(separator);
    }
}

std::string NumberFormat::Grouped(long long value, std::string_view separator) {
    std::string out;
    WriteGrouped(out, value, separator);
    return out;
}

void NumberFormat::AppendTwoDigits(std::string& out, long long value) {
    if (value < 0) out.push_back('-');
    char digits[24];
    int count = Digits(Magnitude(value), digits);
    if (count < 2) out.push_back('0');
    for (int i = count - 1; i >= 0; --i)
        out.push_back(digits[i]);
}

} // namespace engine
