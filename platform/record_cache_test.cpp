#include "platform/record_cache.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/output.h"
#include "platform/program.h"
#include "platform/runner.h"
#include "platform/sortkit.h"
#include "tests/support/scripted_run.h"

namespace costos {
namespace {

using testing::ScriptedMachine;

constexpr const char* kFile = "C:\\POS\\INS001.CST";

// Bytes that differ from record to record and from byte to byte, so that a record read from the
// wrong place never passes for the right one.
std::string patternedRecord(long record, int length, char salt = 'a') {
  std::string bytes(static_cast<std::size_t>(length), ' ');
  for (int i = 0; i < length; ++i) {
    bytes[static_cast<std::size_t>(i)] = static_cast<char>(salt + (record * 7 + i) % 26);
  }
  return bytes;
}

struct Fixture {
  ScriptedMachine m{ProgramTable{}};
  Program p{m.machine, "TEST", StartedBy::User};
  RecordCache& cache() { return m.machine.records; }
  FileVersion version(int number) {
    auto v = openFileVersion(p, number);
    EXPECT_TRUE(v.has_value());
    return v.value_or(FileVersion{});
  }
};

// A record read through the cache is what the file holds there, wherever the record lies: inside
// one block, across two, in a short last record, past the end; after writes that extend the file.
TEST(RecordCache, ReadsWhatTheFileHoldsWhereverTheRecordLies) {
  struct Case {
    int length;
    long record;
  };
  // 65536 / 123 = 532.8: record 533 runs across the first block's end.
  const Case cases[] = {{123, 1},  {123, 532}, {123, 533}, {123, 534}, {270, 243}, {270, 244},
                        {673, 98}, {673, 99},  {123, 900}, {123, 901}, {123, 5000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.length) + " bytes, record " + std::to_string(c.record));
    Fixture f;
    std::string file;
    for (long r = 1; r <= 900; ++r) file += patternedRecord(r, c.length);
    file += "SHORT";  // record 901 is five bytes long
    f.m.writeFile(kFile, file);
    openRandom(f.p, 1, kFile, c.length);
    const std::string cached = getRecord(f.p, 1, c.record);
    f.cache().setBypassed(true);
    const std::string straight = getRecord(f.p, 1, c.record);
    f.cache().setBypassed(false);
    EXPECT_EQ(cached, straight);
    const auto at = static_cast<std::size_t>((c.record - 1) * c.length);
    std::string expected = at < file.size() ? file.substr(at, c.length) : std::string();
    expected.resize(static_cast<std::size_t>(c.length), '\0');
    EXPECT_EQ(cached, expected);

    putRecord(f.p, 1, c.record + 1, patternedRecord(c.record, c.length, 'A'));
    EXPECT_EQ(getRecord(f.p, 1, c.record + 1), patternedRecord(c.record, c.length, 'A'));
    EXPECT_EQ(getRecord(f.p, 1, c.record), expected);
    f.cache().setBypassed(true);
    EXPECT_EQ(getRecord(f.p, 1, c.record + 1), patternedRecord(c.record, c.length, 'A'));
  }
}

// A write sends only the bytes that differ from the cached ones: wherever they lie in the record
// (first or last byte, inside or across the eight-byte steps of the comparison, on both sides of
// a block's end, none at all), the file holds exactly the record written.
TEST(RecordCache, AWriteOfSomeChangedBytesLeavesTheFileAsTheWholeRecordWritten) {
  struct Case {
    int length;
    long record;
    std::vector<int> changed;  // positions in the record, from 0
  };
  // Record 98 of 673 bytes runs across the first block's end at its byte 255.
  const Case cases[] = {{673, 5, {}},          {673, 5, {0}},         {673, 5, {672}},
                        {673, 5, {0, 672}},    {673, 5, {7, 8}},      {673, 5, {633, 640}},
                        {673, 98, {254, 255}}, {673, 98, {100, 400}}, {123, 7, {3}},
                        {5, 2, {4}},           {16, 3, {0, 15}},      {9, 4, {8}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.length) + " bytes, record " + std::to_string(c.record));
    Fixture f;
    std::string file;
    for (long r = 1; r <= 120; ++r) file += patternedRecord(r, c.length);
    f.m.writeFile(kFile, file);
    openRandom(f.p, 1, kFile, c.length);
    std::string record = getRecord(f.p, 1, c.record);
    for (int at : c.changed) record[static_cast<std::size_t>(at)] ^= 0x20;
    putRecord(f.p, 1, c.record, record);
    closeFile(f.p, 1);
    file.replace(static_cast<std::size_t>((c.record - 1) * c.length),
                 static_cast<std::size_t>(c.length), record);
    EXPECT_EQ(f.m.readFile(kFile), file);
  }
}

// The part of a record that differs from the file's, as the plain definition gives it: from the
// first byte that differs to the end of the last one, none (0, 0) when nothing differs.
std::pair<std::size_t, std::size_t> differingPart(std::string_view held, std::string_view wanted) {
  std::size_t first = 0;
  while (first < wanted.size() && held[first] == wanted[first]) ++first;
  if (first == wanted.size()) return {0, 0};
  std::size_t last = wanted.size();
  while (held[last - 1] == wanted[last - 1]) --last;
  return {first, last};
}

// The changed part of a record is exactly the bytes that differ, for records of every length
// against the word and 64-byte steps of the comparison, each single byte changed, the first and
// last together, runs across a step's end and a block's end; all of it when the cache does not
// hold the bytes or the record reaches past the end of the file.
TEST(RecordCache, TheChangedPartOfARecordIsExactlyTheBytesThatDiffer) {
  struct Case {
    int length;
    long record;
    std::vector<std::vector<int>> changes;  // each a set of positions from 0; {} none
  };
  std::vector<Case> cases;
  for (int length : {1, 5, 8, 9, 63, 64, 65, 130, 673}) {
    Case c{length, 5, {{}, {0, length - 1}}};
    for (int at = 0; at < length; ++at) c.changes.push_back({at});
    cases.push_back(c);
  }
  // Record 98 of 673 bytes runs across the first block's end at its byte 255.
  cases.push_back({673, 98, {{254}, {255}, {254, 255}, {0, 672}, {60, 70}, {633, 640}}});
  for (const Case& c : cases) {
    Fixture f;
    std::string file;
    for (long r = 1; r <= 120; ++r) file += patternedRecord(r, c.length);
    f.m.writeFile(kFile, file);
    openRandom(f.p, 1, kFile, c.length);
    const std::string held = getRecord(f.p, 1, c.record);
    const CachedFile* cached = f.p.files.find(1)->cache.get();
    const auto offset = static_cast<std::int64_t>((c.record - 1) * c.length);
    for (const std::vector<int>& change : c.changes) {
      std::string wanted = held;
      for (int at : change) wanted[static_cast<std::size_t>(at)] ^= 0x20;
      SCOPED_TRACE(std::to_string(c.length) + " bytes, record " + std::to_string(c.record) + ", " +
                   std::to_string(change.size()) + " changed from " +
                   (change.empty() ? "none" : std::to_string(change.front())));
      EXPECT_EQ(f.cache().changedPart(cached, offset, wanted), differingPart(held, wanted));
    }
  }

  Fixture f;
  f.m.writeFile(kFile, patternedRecord(1, 673) + patternedRecord(2, 673) + "SHORT");
  openRandom(f.p, 1, kFile, 673);
  const CachedFile* cached = f.p.files.find(1)->cache.get();
  const std::string record = patternedRecord(1, 673);
  using Part = std::pair<std::size_t, std::size_t>;
  const Part all{0, 673};
  EXPECT_EQ(f.cache().changedPart(cached, 0, record), all) << "a block never read";
  getRecord(f.p, 1, 1);
  EXPECT_EQ(f.cache().changedPart(cached, 0, record), Part(0, 0));
  EXPECT_EQ(f.cache().changedPart(cached, 2 * 673, record), all) << "a short last record";
  EXPECT_EQ(f.cache().changedPart(cached, 5 * 673, record), all) << "past the end";
  EXPECT_EQ(f.cache().changedPart(nullptr, 0, record), all) << "a handle with no entry";
}

// A started program's write is read at once through its caller's handle, whatever the record
// lengths of the two handles, and moves the file's generation for every handle on it.
TEST(RecordCache, AWriteThroughOneHandleIsReadThroughEveryOther) {
  Fixture f;
  std::string file;
  for (long r = 1; r <= 600; ++r) file += patternedRecord(r, 123);
  f.m.writeFile(kFile, file);
  openRandom(f.p, 1, kFile, 123);
  openRandom(f.p, 2, "c:\\pos\\ins001.cst", 246);
  ASSERT_EQ(getRecord(f.p, 1, 533), patternedRecord(533, 123));
  const FileVersion before = f.version(1);
  EXPECT_EQ(before.identity, f.version(2).identity);
  EXPECT_EQ(before.generation, f.version(2).generation);

  {
    Program started{f.m.machine, "EDITOR", StartedBy::Shell};
    openRandom(started, 1, kFile, 123);
    putRecord(started, 1, 533, patternedRecord(1, 123, 'A'));
  }
  EXPECT_EQ(getRecord(f.p, 1, 533), patternedRecord(1, 123, 'A'));
  // Record 267 of 246 bytes is records 533 and 534 of 123.
  EXPECT_EQ(getRecord(f.p, 2, 267), patternedRecord(1, 123, 'A') + patternedRecord(534, 123));
  EXPECT_NE(f.version(1).generation, before.generation);
  EXPECT_EQ(f.version(1).generation, f.version(2).generation);
  EXPECT_EQ(f.version(2).recordLength, 246);
}

// Every change that reaches a file through the runtime gives it a generation no file had before,
// even a file that takes the inode of a deleted one; a read, and the handle's own open, do not.
TEST(RecordCache, EveryChangeGivesAGenerationNeverGivenBefore) {
  Fixture f;
  std::set<std::uint64_t> seen;
  auto fresh = [&](const char* what) {
    const FileVersion v = f.version(1);
    EXPECT_TRUE(seen.insert(v.generation).second) << what;
  };
  openRandom(f.p, 1, kFile, 10);
  fresh("opened");
  putRecord(f.p, 1, 1, "0123456789");
  fresh("written");
  const std::uint64_t written = f.version(1).generation;
  getRecord(f.p, 1, 1);
  EXPECT_EQ(f.version(1).generation, written);
  for (int round = 0; round < 20; ++round) {
    closeFile(f.p, 1);
    deleteFile(f.p, kFile);
    openRandom(f.p, 1, kFile, 10);
    fresh("created again");
    EXPECT_EQ(getRecord(f.p, 1, 1), std::string(10, '\0'));
    putRecord(f.p, 1, 1, "ABCDEFGHIJ");
    fresh("written again");
  }
}

// What the runtime does to a name — delete, rename, replace, sort — leaves nothing of the old
// file's bytes to be read under it, and a text output over a random file is seen too.
TEST(RecordCache, NoCachedByteOutlivesADeleteRenameReplaceOrSort) {
  struct Case {
    const char* what;
    void (*change)(Program&);
    std::string expected;  // record 1 of kFile through a handle opened after the change
  };
  const std::string oldRecord = "B0000" + std::string(7, 'x') + "\x01" + std::string(1, '\0');
  const std::string newRecord = "A0000" + std::string(7, 'y') + "\x01" + std::string(1, '\0');
  const Case cases[] = {
      {"deleted", [](Program& p) { deleteFile(p, kFile); }, std::string(14, '\0')},
      {"deleted by a pattern", [](Program& p) { deleteMatching(p, "C:\\POS\\INS*.CST"); },
       std::string(14, '\0')},
      {"renamed away", [](Program& p) { renameFile(p, kFile, "C:\\POS\\OLD.CST"); },
       std::string(14, '\0')},
      {"replaced",
       [](Program& p) {
         openRandom(p, 9, "C:\\POS\\NEW.CST", 14);
         putRecord(p, 9, 1, "A0000" + std::string(7, 'y') + "\x01");
         closeFile(p, 9);
         replaceFile(p, "C:\\POS\\NEW.CST", kFile);
       },
       newRecord},
      {"sorted",
       [](Program& p) {
         int code = 0;
         long count = 0;
         sortKit(p,
                 std::string("2\\1\\0\\0\\") + kFile + "\\" + kFile +
                     "\\0\\14\\N\\N\\0\\1\\5\\A\\H\\0\\Y\\D\\13\\2\\I\\E\\0\\0",
                 code, count);
       },
       newRecord},
      {"overwritten as text",
       [](Program& p) {
         openOutput(p, 9, kFile);
         writeText(p, 9, "TEXT", false);
         closeFile(p, 9);
       },
       std::string("TEXT") + std::string(10, '\0')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f;
    f.m.writeFile(kFile, oldRecord + newRecord);
    openRandom(f.p, 1, kFile, 14);
    ASSERT_EQ(getRecord(f.p, 1, 1), oldRecord);
    const FileVersion before = f.version(1);
    closeFile(f.p, 1);
    c.change(f.p);
    openRandom(f.p, 1, kFile, 14);
    EXPECT_EQ(getRecord(f.p, 1, 1), c.expected);
    EXPECT_NE(f.version(1), before);
  }
}

// A handle kept open on a file that another program replaces keeps reading its own file, and the
// replacing program's own handle follows the name to the new one.
TEST(RecordCache, AReplaceLeavesOtherHandlesOnTheirOwnFile) {
  Fixture f;
  f.m.writeFile(kFile, "OLD!");
  openRandom(f.p, 1, kFile, 4);
  ASSERT_EQ(getRecord(f.p, 1, 1), "OLD!");
  {
    Program enlarger{f.m.machine, "ENLARGE", StartedBy::Shell};
    openRandom(enlarger, 1, kFile, 4);
    openRandom(enlarger, 2, "C:\\POS\\NEW.CST", 4);
    putRecord(enlarger, 2, 1, "NEW!");
    closeFile(enlarger, 2);
    replaceFile(enlarger, "C:\\POS\\NEW.CST", kFile);
    EXPECT_EQ(getRecord(enlarger, 1, 1), "NEW!");
  }
  EXPECT_EQ(getRecord(f.p, 1, 1), "OLD!");
  putRecord(f.p, 1, 2, "MORE");
  EXPECT_EQ(getRecord(f.p, 1, 2), "MORE");
}

// A file changed behind the runtime (a fixture written by a test) is read afresh by the next
// handle opened on it, and by any program the user starts.
TEST(RecordCache, AFileChangedBehindTheRuntimeIsReadAfresh) {
  Fixture f;
  f.m.writeFile(kFile, "FIRST");
  openRandom(f.p, 1, kFile, 5);
  ASSERT_EQ(getRecord(f.p, 1, 1), "FIRST");
  closeFile(f.p, 1);
  f.m.writeFile(kFile, "LONGER BYTES");
  openRandom(f.p, 1, kFile, 5);
  EXPECT_EQ(getRecord(f.p, 1, 1), "LONGE");
  closeFile(f.p, 1);

  ProgramTable table;
  table.add("SHOWREC",
            [](Program& p) {
              openRandom(p, 1, kFile, 5);
              printAt(p, 1, 1, getRecord(p, 1, 1));
            },
            {"\\POS"});
  ScriptedMachine m(table);
  m.writeFile(kFile, "ABCDE");
  m.run("SHOWREC");
  EXPECT_EQ(m.row(1).substr(0, 5), "ABCDE");
  // Same length, written within the same tick of the file system's clock.
  m.writeFile(kFile, "VWXYZ");
  m.run("SHOWREC");
  EXPECT_EQ(m.row(1).substr(0, 5), "VWXYZ");
}

// The count of changes moves with every open, close and write, and stands still while a program
// only reads: what lets a reader of decoded records skip every other check.
TEST(RecordCache, TheCountOfChangesStandsStillWhileAProgramOnlyReads) {
  Fixture f;
  auto moved = [&](auto step) {
    const std::uint64_t before = f.cache().changes();
    step();
    return f.cache().changes() != before;
  };
  EXPECT_TRUE(moved([&] { openRandom(f.p, 1, kFile, 8); }));
  EXPECT_TRUE(moved([&] { putRecord(f.p, 1, 3, "12345678"); }));
  EXPECT_FALSE(moved([&] { getRecord(f.p, 1, 3); }));
  EXPECT_FALSE(moved([&] { recordCount(f.p, 1); }));
  EXPECT_TRUE(moved([&] { closeFile(f.p, 1); }));
  EXPECT_FALSE(openFileVersion(f.p, 1).has_value());
}

}  // namespace
}  // namespace costos
