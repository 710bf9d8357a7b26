/*
 * Checks two small helpers for assets: which relative paths count as safe, with lower-casing of
 * names, and reading an image's size from the start of a PNG file. The tests call static functions
 * on tables of inputs and need no world or frames.
 */
#include <gtest/gtest.h>

#include "platform/assets/AssetPath.h"
#include "platform/assets/PngHeader.h"
#include "platform/assets/TempDataFolder.h"

using platform::AssetPath;
using platform::PngHeader;

TEST(AssetPath, SafeRelativePathsStayInsideTheirRoot) {
    struct Case {
        std::string path;
        bool safe;
    };
    // Hidden folders are fine. Empty parts, a trailing slash, backslashes and ".." are refused,
    // even where ".." would stay inside the root. The last path is given its length of 11, because
    // a plain literal would end at the zero byte.
    const Case cases[] = {
        {"Prefabs/UI/Login/LoginUI", true},
        {"CommonSprites", true},
        {"Sprites/A.PNG", true},
        {"a/.hidden/b", true},
        {"", false},
        {"/etc/passwd", false},
        {"..", false},
        {"Sprites/../../secret", false},
        {"Sprites/..", false},
        {"Sprites\\Common\\x", false},
        {"Sprites//x", false},
        {"Sprites/x/", false},
        {std::string("Sprites/x\0y", 11), false},
    };
    for (auto& c : cases) EXPECT_EQ(AssetPath::IsSafeRelative(c.path), c.safe) << c.path;
}

TEST(AssetPath, LowerCasesAsciiLettersOnly) {
    EXPECT_EQ(AssetPath::ToLower("Prefabs/UI/Login_01.PNG"), "prefabs/ui/login_01.png");
    // The bytes of other letters stay as they are, even for "Ä", which has a lower-case form.
    EXPECT_EQ(AssetPath::ToLower("Ä资源"), "Ä资源");
}

TEST(PngHeader, ReadsTheSizeFromTheHeader) {
    auto size = PngHeader::ReadSize(testdata::TempDataFolder::Png(120, 48));
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 120);
    EXPECT_EQ(size->height, 48);
}

TEST(PngHeader, RefusesWhatIsNoUsablePngHeader) {
    std::string good = testdata::TempDataFolder::Png(4, 4);
    std::string badSignature = good;
    badSignature[1] = 'X';
    std::string notIhdr = good;
    // The signature takes 8 bytes and the chunk length 4, so the chunk type starts at index 12.
    notIhdr[12] = 'i';
    // The height ends at byte 24, so 23 bytes are one too few. 0x80000000 is one more than a
    // signed 32-bit number can hold.
    const std::string cases[] = {
        "",
        good.substr(0, 23),
        badSignature,
        notIhdr,
        testdata::TempDataFolder::Png(0, 4),
        testdata::TempDataFolder::Png(4, 0x80000000u),
        "GIF89a not a png at all, but long enough",
    };
    for (auto& bytes : cases) EXPECT_FALSE(PngHeader::ReadSize(bytes)) << bytes.size();
}
