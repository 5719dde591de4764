// The lines stream gives the bytes of the list's UTF-16 encoding, read where the lines stand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/encoding.h"
#include "platform/linesstream.h"
#include "platform/widestringlist.h"

using namespace zant;

namespace {

TEST(LinesStream, ReadsAsTheEncodedText) {
    // Empty lines at either end, a line break inside a line (a caller may add one), surrogate
    // pairs, a lone surrogate and a NUL.
    const std::vector<std::vector<WideString>> scripts = {
        {},
        {u""},
        {u"", u""},
        {u"select a", u"", u"from t"},
        {u"a\rb", u"c\r\nd", u""},
        {u"\xE9t\xE9 \x4E2D\x6587", u"\xD83D\xDE00 ok", u"lone \xD83D"},
        {WideString(u"a\0b", 3)},
    };
    for (const auto& lines : scripts) {
        for (const WideString lineBreak : {u"\r\n", u"\n"}) {
            for (const bool endsWithLineBreak : {true, false}) {
                SCOPED_TRACE(testing::Message() << lines.size() << " lines, break of "
                                                << lineBreak.size()
                                                << (endsWithLineBreak ? ", ends" : ""));
                TWideStringList list;
                for (const WideString& line : lines) list.Add(line);
                list.SetLineBreak(lineBreak);
                list.SetEndsWithLineBreak(endsWithLineBreak);
                const std::string bytes = list.EncodedText(kCharSetUtf16LowByteFirst);

                TKxLinesStream stream(list);
                ASSERT_EQ(stream.Size(), static_cast<int64_t>(bytes.size()));
                EXPECT_EQ(stream.ReadRest(), bytes);
                EXPECT_EQ(stream.Position(), stream.Size());

                // Unit by unit from the end back to the start, as a reader that steps back
                // does, then at odd places.
                for (int64_t at = stream.Size() - 2; at >= 0; at -= 2) {
                    const int unit =
                        static_cast<unsigned char>(bytes[static_cast<std::size_t>(at)]) |
                        static_cast<unsigned char>(bytes[static_cast<std::size_t>(at) + 1]) << 8;
                    EXPECT_EQ(static_cast<int>(stream.UnitAt(at)), unit) << "at " << at;
                }
                // Piece by piece, as the lexer reads: the pieces put together are the text.
                std::string pieces;
                for (int64_t at = 0; at < stream.Size();) {
                    const std::u16string_view piece = stream.UnitsAt(at);
                    ASSERT_FALSE(piece.empty()) << "at " << at;
                    for (const char16_t unit : piece) {
                        pieces.push_back(static_cast<char>(unit & 0xFF));
                        pieces.push_back(static_cast<char>(unit >> 8));
                    }
                    at += 2 * static_cast<int64_t>(piece.size());
                }
                EXPECT_EQ(pieces, bytes);
                for (int64_t at = 1; at < stream.Size(); at += 3) {
                    stream.SetPosition(at);
                    char two[2] = {};
                    const std::size_t n = stream.Read(two, 2);
                    EXPECT_EQ(std::string(two, n), bytes.substr(static_cast<std::size_t>(at), 2));
                }
            }
        }
    }
}

TEST(LinesStream, IsReadOnly) {
    TWideStringList list;
    list.Add(u"x");
    TKxLinesStream stream(list);
    EXPECT_THROW(stream.WriteBytes("y"), EKxStreamError);
    EXPECT_THROW(stream.SetPosition(-1), EKxStreamError);
    stream.SetPosition(stream.Size() + 4);
    char c = 0;
    EXPECT_EQ(stream.Read(&c, 1), 0u);
}

}  // namespace
