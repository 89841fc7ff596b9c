// Arbitrary bytes as one slot of each layout: decoding never fails, the
// numbers keep their bytes, the texts come out at their fixed width, and one
// pass through memory reaches a fixed point.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "records/record_files.h"

using namespace taliset;
using namespace taliset::records;

namespace {

std::size_t CodePoints(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

void Check(bool ok) {
  if (!ok) std::abort();
}

template <std::size_t N>
void SameNumbers(const std::array<unsigned char, N>& encoded, std::span<const unsigned char> in, std::size_t from,
                 std::size_t to) {
  for (std::size_t i = from; i < to; ++i) Check(encoded[i] == (i < in.size() ? in[i] : 0));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const unsigned char> in(data, size);

  const ShaftRecord s = DecodeShaft(in);
  Check(CodePoints(s.Number) == kNumberChars && CodePoints(s.ModelA) == kModelChars &&
        CodePoints(s.ModelB) == kModelChars);
  const ShaftSlot s1 = EncodeShaft(s);
  SameNumbers(s1, in, kNumberBytes, 50);
  for (std::size_t i = kShaftFieldBytes; i < kShaftSlot; ++i) Check(s1[i] == 0);
  Check(EncodeShaft(DecodeShaft(s1)) == s1);

  const BearingRecord b = DecodeBearing(in);
  Check(CodePoints(b.Model) == kModelChars);
  const BearingSlot b1 = EncodeBearing(b);
  SameNumbers(b1, in, kModelBytes, kBearingFieldBytes);
  for (std::size_t i = kBearingFieldBytes; i < kBearingSlot; ++i) Check(b1[i] == 0);
  Check(EncodeBearing(DecodeBearing(b1)) == b1);

  const FlagDigits digits = UnpackFlags(size ? data[0] : 0);
  Check(PackFlags(digits) == (size ? data[0] : 0));
  return 0;
}
