/*
 * Checks the text helpers: CSV parsing, checksums and Base64, and the conversion to GBK for the
 * console. For bad input the tests look both at the fallback value and at the number of entries
 * that LogCapture has seen.
 */
#include "core/console.h"
#include "core/csv.h"
#include "core/digest.h"
#include "core/gbk.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

TEST(Csv, ReadsTypedCellsOfGbkTextWithQuotes) {
    // The second byte of 乗 in GBK is a backslash, which must mean nothing.
    const auto csv = CMetaCsv::parse(*core::utf8ToGbk("Id,Name,Rate,On\r\n"
                                                      "130210009,礼包乗,0.25,TRUE\r\n\r\n"
                                                      ",\"a,\"\"b\"\"\r\nc\",,FALSE\n"
                                                      "7"));
    ASSERT_TRUE(csv);
    // The blank line is no row, and the quoted line break does not split one. The last row has an
    // Id alone and no line end.
    EXPECT_EQ(csv->getRowNum(), 3);
    EXPECT_EQ(csv->getInt(0, "Id"), 130210009);
    EXPECT_EQ(csv->getData(0, "Name"), "礼包乗");
    EXPECT_EQ(csv->getFloat(0, "Rate"), 0.25);
    EXPECT_TRUE(csv->getBool(0, "On"));
    EXPECT_EQ(csv->getData(1, "Name"), "a,\"b\"\nc");
    EXPECT_FALSE(csv->getBool(1, "On"));
    // An empty cell, a cell past the end of a short row, an unknown column and a row outside 0 to
    // 2 all read alike.
    for (const auto& [row, column] :
         {std::pair{1, "Id"}, {2, "On"}, {0, "Absent"}, {-1, "Id"}, {3, "Id"}}) {
        EXPECT_EQ(csv->getInt(row, column), -1) << row << column;
        EXPECT_EQ(csv->getData(row, column), "") << row << column;
    }
}

TEST(Csv, NamesWhatIsWrong) {
    const test::LogCapture log;
    // In turn: no text at all, a quote that is never closed, and the first half of a two-byte
    // character.
    for (const char* text : {"", "A\n\"open", "A\n\x81"})
        EXPECT_FALSE(CMetaCsv::parse(text, Encoding::Gbk, "item.csv"));
    EXPECT_EQ(log.errors("item.csv"), 3);

    const auto csv = CMetaCsv::parse("A\n12x\n1e300\nnan");
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(csv->getInt(row, "A"), -1);
    EXPECT_EQ(log.warnings("column A"), 3);
}

TEST(Digest, MatchesTheStandardVectors) {
    EXPECT_EQ(core::crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(core::base64Encode("fooba"), "Zm9vYmE=");
    // The length is given because the text starts with a zero byte, where a plain literal would
    // end.
    EXPECT_EQ(core::base64Decode("AP8="), std::string("\0\xFF", 2));
    EXPECT_EQ(core::base64Decode("Zm9v*"), std::nullopt);
}

TEST(Console, ConvertsToGbkAndWarnsOfTextThatAlreadyIs) {
    const test::LogCapture log;
    const std::string gbk = "\xD0\xC7\xD4\xAA";
    EXPECT_EQ(core::forGbkConsole("星元"), gbk);
    EXPECT_EQ(log.warnings(), 0);
    EXPECT_EQ(core::forGbkConsole(gbk), gbk);
    EXPECT_EQ(log.warnings("Don't use gbk string: '星元'"), 1);
}

} // namespace
} // namespace qz
