/*
 * Pins the byte layout of bearing and shaft slots against hand-written fixtures and checks the
 * encoders and decoders in both directions. Numbers must round-trip bit for bit, including NaN
 * payloads and integer limits. Text is stored at a fixed byte width in GBK and decoded back to a
 * fixed character width. Further tests cover decoding bad or short input, the key forms used for
 * look-ups, and packing the flag byte to and from eight digits.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <vector>

#include "records/record_files.h"

namespace taliset::records {
namespace {

// Lets fixtures be written as int literals, each narrowed to one byte.
std::vector<unsigned char> Bytes(std::initializer_list<int> list) {
  std::vector<unsigned char> v;
  for (int b : list) v.push_back(static_cast<unsigned char>(b));
  return v;
}

// bit_cast keeps the exact 32-bit pattern, so NaN payloads and signed zeros can be set and
// compared exactly.
float FromBits(std::uint32_t u) { return std::bit_cast<float>(u); }
std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

// 轴承6205-2Z, type 4, d 25, D 52, B -15, e 0.68, Y1 1.5, Y2 a quiet NaN with
// payload, Cr 14.8.
BearingRecord SampleBearing() {
  BearingRecord r;
  r.Model = "轴承6205-2Z   ";  // 12 characters, 11 GBK bytes of text
  r.Type = 4;
  r.d = 25;
  r.D = 52;
  r.B = -15;
  r.e = 0.68f;
  r.Y1 = 1.5f;
  r.Y2 = FromBits(0x7FC12345);
  r.Cr = 14.8f;
  return r;
}

// Expected slot for SampleBearing, field by field as marked, padded with zero filler; the first
// test checks that its size is kBearingSlot.
const std::vector<unsigned char> kBearingBytes = Bytes({
    0xD6, 0xE1, 0xB3, 0xD0, 0x36, 0x32, 0x30, 0x35, 0x2D, 0x32, 0x5A, 0x20,  // Model
    0x04,                                                                    // Type
    0x19, 0x00, 0x34, 0x00, 0xF1, 0xFF,                                      // d D B
    0x7B, 0x14, 0x2E, 0x3F,                                                  // e 0.68
    0x00, 0x00, 0xC0, 0x3F,                                                  // Y1 1.5
    0x45, 0x23, 0xC1, 0x7F,                                                  // Y2 NaN
    0xCD, 0xCC, 0x6C, 0x41,                                                  // Cr 14.8
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                                   // filler
});

// 编号A-01, P1 7.5, P2 5.5, n 1450, L 300, ALFA -90, gears, flags 0x45,
// weight 35, models 调心22210 and NU210.
ShaftRecord SampleShaft() {
  ShaftRecord r;
  r.Number = "编号A-01         ";  // 15 characters
  r.P1 = 7.5f;
  r.P2 = 5.5f;
  r.n = 1450.0f;
  r.L = 300;
  r.ALFA = -90;
  // The eight values are stored in the order L1, d1, BTA1, ALFA1, L2, d2, BTA2, ALFA2.
  r.Gear = {80, 120, 12, 20, 100, 200, -8, 20};
  r.Flags = 0x45;
  r.Weight = 35;
  r.ModelA = "调心22210     ";
  r.ModelB = "NU210       ";
  return r;
}

// Expected slot for SampleShaft, laid out the same way and checked against kShaftSlot.
const std::vector<unsigned char> kShaftBytes = Bytes({
    0xB1, 0xE0, 0xBA, 0xC5, 0x41, 0x2D, 0x30, 0x31, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20,  // Number
    0x00, 0x00, 0xF0, 0x40,                                                                    // P1 7.5
    0x00, 0x00, 0xB0, 0x40,                                                                    // P2 5.5
    0x00, 0x40, 0xB5, 0x44,                                                                    // n 1450
    0x2C, 0x01,                                                                                // L 300
    0xA6, 0xFF,                                                                                // ALFA -90
    0x50, 0x00, 0x78, 0x00, 0x0C, 0x00, 0x14, 0x00,                                            // L1 d1 BTA1 ALFA1
    0x64, 0x00, 0xC8, 0x00, 0xF8, 0xFF, 0x14, 0x00,                                            // L2 d2 BTA2 ALFA2
    0x45,                                                                                      // Flags
    0x23, 0x00,                                                                                // Weight 35
    0xB5, 0xF7, 0xD0, 0xC4, 0x32, 0x32, 0x32, 0x31, 0x30, 0x20, 0x20, 0x20,                    // ModelA
    0x4E, 0x55, 0x32, 0x31, 0x30, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20,                    // ModelB
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                             // filler
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
});

// Floats are compared as bit patterns, so a NaN equals itself and 0.0 differs from -0.0, which
// value comparison would get wrong.
void ExpectSameBits(const BearingRecord& a, const BearingRecord& b) {
  EXPECT_EQ(a.Model, b.Model);
  EXPECT_EQ(a.Type, b.Type);
  EXPECT_EQ(a.d, b.d);
  EXPECT_EQ(a.D, b.D);
  EXPECT_EQ(a.B, b.B);
  EXPECT_EQ(Bits(a.e), Bits(b.e));
  EXPECT_EQ(Bits(a.Y1), Bits(b.Y1));
  EXPECT_EQ(Bits(a.Y2), Bits(b.Y2));
  EXPECT_EQ(Bits(a.Cr), Bits(b.Cr));
}

// Same comparison for shafts; Gear is compared as one array.
void ExpectSameBits(const ShaftRecord& a, const ShaftRecord& b) {
  EXPECT_EQ(a.Number, b.Number);
  EXPECT_EQ(Bits(a.P1), Bits(b.P1));
  EXPECT_EQ(Bits(a.P2), Bits(b.P2));
  EXPECT_EQ(Bits(a.n), Bits(b.n));
  EXPECT_EQ(a.L, b.L);
  EXPECT_EQ(a.ALFA, b.ALFA);
  EXPECT_EQ(a.Gear, b.Gear);
  EXPECT_EQ(a.Flags, b.Flags);
  EXPECT_EQ(a.Weight, b.Weight);
  EXPECT_EQ(a.ModelA, b.ModelA);
  EXPECT_EQ(a.ModelB, b.ModelB);
}

// Encoding the sample must give the fixture exactly, and decoding the fixture must give back the
// sample.
TEST(RecordLayout, BearingFixtureBothWays) {
  ASSERT_EQ(kBearingBytes.size(), kBearingSlot);
  const BearingSlot encoded = EncodeBearing(SampleBearing());
  EXPECT_EQ(std::vector<unsigned char>(encoded.begin(), encoded.end()), kBearingBytes);
  ExpectSameBits(DecodeBearing(kBearingBytes), SampleBearing());
}

TEST(RecordLayout, ShaftFixtureBothWays) {
  ASSERT_EQ(kShaftBytes.size(), kShaftSlot);
  const ShaftSlot encoded = EncodeShaft(SampleShaft());
  EXPECT_EQ(std::vector<unsigned char>(encoded.begin(), encoded.end()), kShaftBytes);
  ExpectSameBits(DecodeShaft(kShaftBytes), SampleShaft());
}

// Each pattern goes in unchanged, bit-inverted, and XORed with 0x00FF00FF in different fields, so
// one pass puts several patterns through every float field.
TEST(RecordLayout, SinglesAndIntegersRoundTripBitForBit) {
  const std::uint32_t patterns[] = {0x00000000, 0x80000000, 0x00000001, 0x7F7FFFFF, 0x7F800000,
                                    0xFF800000, 0x7FC00000, 0x7FA00001, 0xFFFFFFFF, 0x3DCCCCCD};
  for (std::uint32_t u : patterns) {
    SCOPED_TRACE(u);
    BearingRecord b = SampleBearing();
    b.e = FromBits(u);
    b.Y1 = FromBits(~u);
    b.Cr = FromBits(u ^ 0x00FF00FF);
    ExpectSameBits(DecodeBearing(EncodeBearing(b)), b);
    ShaftRecord s = SampleShaft();
    s.P1 = FromBits(u);
    s.n = FromBits(~u);
    ExpectSameBits(DecodeShaft(EncodeShaft(s)), s);
  }
  // Integer extremes and all eight flag bits must survive too.
  ShaftRecord s = SampleShaft();
  s.L = -32768;
  s.ALFA = 32767;
  s.Weight = -1;
  s.Gear = {-32768, 32767, -1, 0, 1, 255, 256, -256};
  s.Flags = 0xFF;
  ExpectSameBits(DecodeShaft(EncodeShaft(s)), s);
}

// Text is cut to the model's byte width without splitting a double-byte character, padded with
// spaces for storage, and decoded back to 12 characters.
TEST(RecordLayout, TextFieldsAreCutPaddedAndDecodedToFixedWidth) {
  struct Case {
    const char* text;
    const char* storedGbkUtf8;  // what the 12 stored bytes decode to
    const char* inMemory;       // decoded and padded to 12 characters
  };
  const Case cases[] = {
      {"NU210", "NU210       ", "NU210       "},
      {"", "            ", "            "},
      {"ABCDEFGHIJKLMN", "ABCDEFGHIJKL", "ABCDEFGHIJKL"},
      // 11 bytes of text: the 6th Chinese character would need bytes 12 and 13.
      {"A深沟球轴承型号", "A深沟球轴承 ", "A深沟球轴承      "},
      {"深沟球轴承型号", "深沟球轴承型", "深沟球轴承型      "},
      {"  6205", "  6205      ", "  6205      "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    BearingRecord r;
    r.Model = c.text;
    const BearingSlot s = EncodeBearing(r);
    // ModelKey turns the expected text into the stored bytes, so the slot's first kModelBytes are
    // compared with it.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(s.data()), kModelBytes), ModelKey(c.storedGbkUtf8));
    EXPECT_EQ(DecodeBearing(s).Model, c.inMemory);
    // The in-memory form writes back to the same bytes.
    EXPECT_EQ(EncodeBearing(DecodeBearing(s)), s);
  }
}

TEST(RecordLayout, HostileBytesDecodeWithoutFailing) {
  // Invalid GBK (a lone lead byte at the end, 0xFF) becomes U+FFFD; an
  // all-zero slot reads as a blank record with zero numbers; a short buffer
  // reads its missing bytes as zero.
  std::vector<unsigned char> bad(kBearingSlot, 0);
  const unsigned char model[] = {'A', 0xFF, 'B', 0x81, 0x20, 'C', 'D', 'E', 'F', 'G', 'H', 0xD6};
  std::memcpy(bad.data(), model, sizeof model);
  const BearingRecord r = DecodeBearing(bad);
  EXPECT_NE(r.Model.find("\xEF\xBF\xBD"), std::string::npos);
  // Once decoded, a bad model encodes to stable bytes: a second round trip changes nothing.
  EXPECT_EQ(EncodeBearing(DecodeBearing(EncodeBearing(r))), EncodeBearing(r));

  const BearingRecord zero = DecodeBearing(std::vector<unsigned char>(kBearingSlot, 0));
  EXPECT_TRUE(IsBlank(zero.Model));
  EXPECT_EQ(zero.Cr, 0.0f);
  EXPECT_FALSE(IsBlank("  x "));

  // A truncated copy of the fixture; fields past its end must decode as if zero-filled.
  const std::vector<unsigned char> shortBuf(kBearingBytes.begin(), kBearingBytes.begin() + 20);
  const BearingRecord partial = DecodeBearing(shortBuf);
  EXPECT_EQ(partial.B, -15);
  EXPECT_EQ(Bits(partial.e), 0x0000007Bu);  // only the first byte of e is there
  EXPECT_EQ(partial.Cr, 0.0f);
  // An empty span must decode without a fatal failure.
  EXPECT_NO_FATAL_FAILURE(DecodeShaft(std::span<const unsigned char>()));
}

// ModelKey pads to the stored width, so only trailing blanks vanish in comparisons; NumberKey
// gives kNumberBytes bytes even for a short Chinese number.
TEST(RecordLayout, KeysAreStoredForms) {
  EXPECT_EQ(ModelKey("SKF23052"), "SKF23052    ");
  EXPECT_EQ(ModelKey("SKF23052    "), ModelKey("SKF23052"));  // trailing spaces do not matter
  EXPECT_NE(ModelKey(" SKF23052"), ModelKey("SKF23052"));     // leading spaces do
  EXPECT_NE(ModelKey("skf23052"), ModelKey("SKF23052"));
  EXPECT_EQ(NumberKey("编号").size(), kNumberBytes);
}

TEST(RecordLayout, Flags) {
  // Digits run from the most significant bit, so digit 0 is bit 7; for 0x6F that gives
  // 0,1,1,0,1,1,1,1.
  EXPECT_EQ(UnpackFlags(0x6F), (FlagDigits{0, 1, 1, 0, 1, 1, 1, 1}));
  EXPECT_EQ(PackFlags({0, 1, 1, 0, 1, 1, 1, 1}), 0x6F);
  EXPECT_EQ(UnpackFlags(0), FlagDigits{});
  // Packing undoes unpacking for all 256 byte values.
  for (int b = 0; b < 256; ++b) EXPECT_EQ(PackFlags(UnpackFlags(static_cast<std::uint8_t>(b))), b);
  // kFlagDirection1Left is the bit shown as digit 1, and kFlagAssembleB the one shown as digit 7.
  EXPECT_EQ(UnpackFlags(kFlagDirection1Left)[1], 1);
  EXPECT_EQ(UnpackFlags(kFlagAssembleB)[7], 1);
}

}  // namespace
}  // namespace taliset::records
