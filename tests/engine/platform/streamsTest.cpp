// Memory and file streams: positions, reads at the end, the lexer's step back, atomic commit.
#include <gtest/gtest.h>

#include "engine/platform/tempfolder.h"
#include "platform/files.h"
#include "platform/streams.h"

using namespace zant;

namespace {

TEST(MemoryStream, ReadsWritesAndSeeks) {
    TKxMemoryStream s;
    s.WriteBytes("abcdef");
    EXPECT_EQ(s.Size(), 6);
    EXPECT_EQ(s.Position(), 6);

    EXPECT_EQ(s.Seek(2, soBeginning), 2);
    char two[2];
    s.ReadBuffer(two, 2);
    EXPECT_EQ(std::string(two, 2), "cd");
    EXPECT_EQ(s.Seek(-2, soCurrent), 2);  // the lexer steps back one UTF-16 unit
    EXPECT_EQ(s.ReadRest(), "cdef");
    EXPECT_EQ(s.Position(), 6);

    // Reading at the end gives nothing; ReadBuffer refuses a short read without moving.
    char one;
    EXPECT_EQ(s.Read(&one, 1), 0u);
    s.SetPosition(5);
    char three[3];
    EXPECT_THROW(s.ReadBuffer(three, 3), EKxStreamError);
    EXPECT_EQ(s.Position(), 5);

    // Overwriting inside and writing past the end.
    s.SetPosition(1);
    s.WriteBytes("XY");
    EXPECT_EQ(s.Bytes(), "aXYdef");
    s.Seek(2, soEnd);
    s.WriteBytes("!");
    EXPECT_EQ(s.Bytes(), std::string("aXYdef\0\0!", 9));

    EXPECT_THROW(s.SetPosition(-1), EKxStreamError);
    EXPECT_THROW(s.Seek(-100, soCurrent), EKxStreamError);
    s.Clear();
    EXPECT_EQ(s.Size(), 0);
    EXPECT_EQ(s.Position(), 0);
}

TEST(FileStream, ReadsWholeFileAndWritesOnlyOnCommit) {
    TempFolder folder;
    const auto file = folder.write("in.sql", "old");

    TKxFileStream in(file, fmOpenRead);
    EXPECT_EQ(in.ReadRest(), "old");
    EXPECT_THROW(in.WriteBytes("x"), EKxStreamError);
    EXPECT_THROW(in.Commit(), EKxStreamError);

    {
        TKxFileStream abandoned(file, fmCreate);
        abandoned.WriteBytes("half");
    }
    EXPECT_EQ(TempFolder::read(file), "old");

    TKxFileStream out(file, fmCreate);
    out.WriteBytes("new");
    out.Commit();
    EXPECT_EQ(TempFolder::read(file), "new");

    EXPECT_THROW(TKxFileStream(folder / "missing.sql", fmOpenRead), EKxFileError);
}

}  // namespace
