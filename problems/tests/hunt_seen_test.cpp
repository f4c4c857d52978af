// The hunt's set of the texts tried (machinery/hunt_seen.h): each text kept
// once, found again only when equal byte for byte, and kept where it is.

#include "machinery/hunt_seen.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using compare::SeenTexts;

TEST(SeenTexts, KeepsATextOnceAndWhereItIs) {
    SeenTexts seen;
    EXPECT_FALSE(seen.contains("3 1 2\n"));
    const std::string* kept = seen.insert("3 1 2\n");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(*kept, "3 1 2\n");
    EXPECT_EQ(seen.insert("3 1 2\n"), nullptr);
    EXPECT_TRUE(seen.contains("3 1 2\n"));
    EXPECT_EQ(seen.size(), 1u);
}

// The empty text, texts that differ in their last byte or in length only,
// and a byte 0 inside are all different texts.
TEST(SeenTexts, TextsThatDifferInOneByteAreTwo) {
    const std::vector<std::string> texts = {"",
                                            std::string(1, '\0'),
                                            "1 2\n",
                                            "1 2\r",
                                            "1 2\n\n",
                                            "1 2",
                                            "1 2\n keys",
                                            std::string("1\0002", 3),
                                            std::string(5000, 'x'),
                                            std::string(5000, 'x') + "y"};
    SeenTexts seen;
    for (const std::string& text : texts) {
        EXPECT_NE(seen.insert(std::string(text)), nullptr) << "'" << text << "'";
    }
    for (const std::string& text : texts) {
        EXPECT_TRUE(seen.contains(text));
        EXPECT_EQ(seen.insert(std::string(text)), nullptr);
    }
    EXPECT_EQ(seen.size(), texts.size());
}

// Past many doublings of the table every text kept is found again, still
// where it was kept, and no text not kept is found.
TEST(SeenTexts, GrowsWithoutLosingOrMovingATextKept) {
    SeenTexts seen;
    std::vector<const std::string*> kept;
    const int count = 50000;
    for (int k = 0; k < count; k++) {
        kept.push_back(seen.insert(std::to_string(k) + "\n"));
        ASSERT_NE(kept.back(), nullptr);
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(count));
    for (int k = 0; k < count; k++) {
        const std::string text = std::to_string(k) + "\n";
        EXPECT_EQ(*kept[static_cast<size_t>(k)], text);
        EXPECT_EQ(seen.insert(std::string(text)), nullptr);
        EXPECT_FALSE(seen.contains(std::to_string(k)));
        EXPECT_FALSE(seen.contains(std::to_string(count + k) + "\n"));
    }
}

}  // namespace
