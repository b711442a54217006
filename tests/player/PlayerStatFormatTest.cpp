/*
 * Checks the byte format of a stored PlayerStat from both sides: what SerializePlayerStat puts in
 * the stream, and which streams DeserializePlayerStat accepts or refuses. The edited cases follow
 * one path: serialize a profile, Read it into a Graph, change objects there, Write it back and
 * deserialize the result, so the input is still a stream the writer accepts and just its content
 * is off. The last two tests bound the reader's allocations by the input size, for shared
 * references and for damaged bytes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"
#include "player/PlayerStatFormat.h"
#include "player/ReferenceProfile.h"
#include "support/AllocationMeter.h"

using namespace tw::nrbf;

namespace {

const std::string kStringList =
    "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, "
    "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";
const std::string kLibrary = "Tarnwick, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// Names come in the order the class's type lists them, so comparing the whole vector checks order
// as well as presence.
std::vector<std::string> MemberNames(const ClassObject& c) {
    std::vector<std::string> names;
    for (auto& m : c.type->members)
        names.push_back(m.name);
    return names;
}

// Throws for an absent name, so a missing member ends the test with that name instead of a
// comparison against a made-up type. The reference points into the class's type and lasts no
// longer than it.
const MemberType& TypeOf(const ClassObject& c, std::string_view name) {
    for (auto& m : c.type->members)
        if (m.name == name)
            return m.type;
    throw std::out_of_range(std::string(name));
}

// The reference profile carries 1 << 20 bytes in prevProfile. Three bytes instead keep the
// thousands of mutated copies cheap and let random edits land in the rest of the record rather
// than mostly in that one array.
PlayerStat SmallProfile() {
    PlayerStat p = ReferenceProfile();
    p.prevProfile.assign({1, 2, 3});
    return p;
}

TEST(PlayerStatFormat, RecordsSurviveASerializeAndDeserialize) {
    for (const PlayerStat& p : {ReferenceProfile(), PlayerStat{}, SmallProfile()}) {
        auto back = DeserializePlayerStat(SerializePlayerStat(p));
        ASSERT_TRUE(back);
        EXPECT_TRUE(*back == p);
    }
}

TEST(PlayerStatFormat, StreamHoldsTheRecordClassesMemberByMemberInOrder) {
    auto g = Read(SerializePlayerStat(ReferenceProfile()));
    ASSERT_TRUE(g);
    const ClassObject& root = *g->ClassAt(Value{g->root});
    EXPECT_EQ(root.type->name, "PlayerStat");
    EXPECT_EQ(root.type->library, kLibrary);
    // The spellings, odd capitals included, are part of the format: tidying a name or moving a
    // member changes the stream, and a save in which the reader does not find playerCash is
    // refused.
    EXPECT_EQ(MemberNames(root), (std::vector<std::string>{"id",
                                                           "singleTotalPoints",
                                                           "multiplayerscore",
                                                           "userId",
                                                           "playerName",
                                                           "genName",
                                                           "countryFlag",
                                                           "profileIcon",
                                                           "selectedIconId",
                                                           "currentprofileicon",
                                                           "profileiconinteger",
                                                           "totalLevelsUnlocked",
                                                           "test",
                                                           "totalLevelsUnlockedmode2",
                                                           "gamePLayedCount",
                                                           "correctQuestions",
                                                           "avatarData",
                                                           "playerLevel",
                                                           "prevLevel",
                                                           "playerCash",
                                                           "earnedCoins",
                                                           "playerGem",
                                                           "playerXP",
                                                           "playerRank",
                                                           "prevRank",
                                                           "prevEarned",
                                                           "todays_spins",
                                                           "musicAudio",
                                                           "gameAudio",
                                                           "current_Language",
                                                           "first_load",
                                                           "gameplayRated",
                                                           "levelOptions",
                                                           "completed_achievements",
                                                           "heartRemainingOfLevel",
                                                           "totalscoreoflevel",
                                                           "currentScoreofLevel",
                                                           "heartRemainingOfLevelmode2",
                                                           "currentScoreOfLevelmode2",
                                                           "expertPower",
                                                           "expertName",
                                                           "audienceVoteCount",
                                                           "shuffleCount",
                                                           "fiftyFiftyCount",
                                                           "expertSuggestCount",
                                                           "expertUnlocked",
                                                           "mysteryBoxCountData",
                                                           "mysteryBoxDataList",
                                                           "picture_uploaded",
                                                           "prevProfile"}));
    EXPECT_EQ(TypeOf(root, "playerCash"), MemberType::Of(PrimitiveType::Int32));
    EXPECT_EQ(TypeOf(root, "first_load"), MemberType::Of(PrimitiveType::Boolean));
    EXPECT_EQ(TypeOf(root, "avatarData"), MemberType::SystemClass(kStringList));
    EXPECT_EQ(TypeOf(root, "heartRemainingOfLevel"), MemberType::ArrayOf(PrimitiveType::Int32));
    EXPECT_EQ(TypeOf(root, "expertName"), MemberType::StringArray());
    EXPECT_EQ(TypeOf(root, "prevProfile"), MemberType::ArrayOf(PrimitiveType::Byte));

    // A list is not stored inline: the member refers to a list object, its _items refers to an
    // array, and the array's entries refer to the records. ClassAt and ArrayAt resolve each step
    // through the graph.
    const ClassObject& list = *g->ClassAt(*root.Find("levelOptions"));
    EXPECT_EQ(list.type->name,
              "System.Collections.Generic.List`1[[SavingButtonDetails, " + kLibrary + "]]");
    EXPECT_TRUE(list.type->library.empty()) << "a generic list is a system class";
    EXPECT_EQ(MemberNames(list), (std::vector<std::string>{"_items", "_size", "_version"}));
    EXPECT_EQ(TypeOf(list, "_items"), MemberType::Class("SavingButtonDetails[]", kLibrary));
    // The count is held apart from the array's length, since _items may have spare entries after
    // the last used one.
    EXPECT_EQ(*list.Find("_size"), Value{int32_t{5}});
    const ArrayObject& items = *g->ArrayAt(*list.Find("_items"));
    EXPECT_EQ(items.element, MemberType::Class("SavingButtonDetails", kLibrary));
    const ClassObject& level = *g->ClassAt(items.items[1]);
    EXPECT_EQ(MemberNames(level),
              (std::vector<std::string>{"name", "id_no", "left_lives", "current_score", "max_score",
                                        "unlocked", "brought"}));

    const ClassObject& boxes = *g->ClassAt(*root.Find("mysteryBoxDataList"));
    const ClassObject& box = *g->ClassAt(g->ArrayAt(*boxes.Find("_items"))->items[3]);
    EXPECT_EQ(box.type->name, "MysteryBox");
    EXPECT_EQ(MemberNames(box),
              (std::vector<std::string>{"receiveTime", "startTime", "endTime", "openTimeInHours",
                                        "boxLvl", "isOpening", "isFinished", "ChestType"}));

    EXPECT_EQ(g->ArrayAt(*root.Find("prevProfile"))->packed.size(), 1u << 20);
    EXPECT_EQ(g->ArrayAt(*root.Find("currentScoreOfLevelmode2"))->Count(), 12u);
}

// Deserializes the small profile after an edit of its graph.
std::optional<PlayerStat> AfterEdit(const std::function<void(Graph&, ClassObject&)>& edit) {
    Graph g = *Read(SerializePlayerStat(SmallProfile()));
    edit(g, std::get<ClassObject>(g.objects[g.root.index]));
    // An edit that Write refuses is a mistake in the test. Returning an empty optional for it
    // would look like DeserializePlayerStat refusing the stream, so it throws instead.
    auto bytes = Write(g);
    if (!bytes)
        throw std::logic_error("the edit left a graph the writer refuses");
    return DeserializePlayerStat(*bytes);
}

// Gives a class a new member type and value (adding the member when it is missing), or removes
// the member when `value` is empty.
void SetMember(ClassObject& c, const std::string& name, std::optional<Value> value,
               MemberType type = MemberType::Object()) {
    // The type is held by a shared pointer and may describe several objects, so a copy is edited
    // and given to this object alone. Changing it in place would alter the member list of the
    // others while their values stayed as they were.
    auto t = std::make_shared<ClassType>(*c.type);
    size_t i = 0;
    while (i < t->members.size() && t->members[i].name != name)
        ++i;
    // Members and values are paired by index, so a new member gets a Null slot at once, which the
    // code below overwrites.
    if (i == t->members.size()) {
        t->members.push_back({name, type});
        c.values.push_back(Null{});
    }
    // An empty optional removes the member, while Value{Null{}} keeps it and stores a null. The
    // results differ: a removed playerCash is refused, a null playerName reads as empty.
    if (value) {
        t->members[i].type = type;
        c.values[i] = *value;
    } else {
        // Both go at the same index, otherwise each later member would be paired with its
        // neighbour's value.
        t->members.erase(t->members.begin() + i);
        c.values.erase(c.values.begin() + i);
    }
    c.type = std::move(t);
}

TEST(PlayerStatFormat, RefusesStreamsThatDoNotHoldAPlayerStat) {
    struct Case {
        const char* what;
        std::function<void(Graph&, ClassObject&)> edit;
    };
    const Case cases[] = {
        {"root of another record class",
         [](Graph& g, ClassObject& root) {
             const ClassObject& list = *g.ClassAt(*root.Find("mysteryBoxDataList"));
             g.root = std::get<Ref>(g.ArrayAt(*list.Find("_items"))->items[0]);
         }},
        {"class of another library",
         [](Graph&, ClassObject& root) {
             // Here the library's name changes and the version stays, which is refused; the
             // tolerance test below changes the version under the Tarnwick name, which is
             // accepted.
             auto t = std::make_shared<ClassType>(*root.type);
             t->library = "Elsewhere, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
             root.type = t;
         }},
        {"a member missing", [](Graph&, ClassObject& root) { SetMember(root, "playerCash", {}); }},
        {"an Int64 where an Int32 belongs",
         [](Graph&, ClassObject& root) { SetMember(root, "playerCash", int64_t{5}); }},
        {"text where a flag belongs",
         [](Graph& g, ClassObject& root) {
             SetMember(root, "first_load", g.Add(std::string("true")));
         }},
        {"an array of 11 levels",
         [](Graph& g, ClassObject& root) {
             // Eleven Int32 values of four bytes fill the 44 bytes, so the array is well formed
             // and of the right type; its length alone is wrong.
             SetMember(root, "heartRemainingOfLevel",
                       g.Add(ArrayObject::Packed(PrimitiveType::Int32,
                                                 PackedBytes(std::string(44, '\0')))),
                       MemberType::ArrayOf(PrimitiveType::Int32));
         }},
        {"a list longer than its array",
         [](Graph& g, ClassObject& root) {
             auto& list =
                 std::get<ClassObject>(g.objects[std::get<Ref>(*root.Find("avatarData")).index]);
             // values[1] is _size, which follows _items. The array stays as it was, so the reader
             // has to compare the count with the array's length before taking entries.
             list.values[1] = int32_t{4};
         }},
        {"a list whose array is the list itself",
         [](Graph& g, ClassObject& root) {
             Ref listRef = std::get<Ref>(*root.Find("avatarData"));
             auto& list = std::get<ClassObject>(g.objects[listRef.index]);
             // _items now leads back to a class object where an array belongs, a cycle for a
             // reader that follows references without checking their kind.
             SetMember(list, "_items", listRef);
         }},
        {"a null level record",
         [](Graph& g, ClassObject& root) {
             const ClassObject& list = *g.ClassAt(*root.Find("levelOptions"));
             auto& items =
                 std::get<ArrayObject>(g.objects[std::get<Ref>(*list.Find("_items")).index]);
             // A null entry within the counted part of a record list is refused, unlike the null
             // completed_achievements list below, which reads as empty.
             items.items[2] = Null{};
         }},
    };
    for (auto& c : cases)
        EXPECT_FALSE(AfterEdit(c.edit)) << c.what;
}

TEST(PlayerStatFormat, ToleratesWhatAnotherWriterMayLeave) {
    auto read = AfterEdit([](Graph& g, ClassObject& root) {
        SetMember(root, "playerName", Value{Null{}}, MemberType::String());
        SetMember(root, "completed_achievements", Value{Null{}},
                  MemberType::SystemClass(kStringList));
        SetMember(root, "prevProfile", Value{Null{}}, MemberType::ArrayOf(PrimitiveType::Byte));
        SetMember(root, "addedInAFutureVersion", g.Add(std::string("ignored")),
                  MemberType::String());
        auto t = std::make_shared<ClassType>(*root.type);
        t->library = "Tarnwick, Version=1.2.0.0, Culture=neutral, PublicKeyToken=null";
        root.type = t;
        // A list with spare capacity, as a growing list keeps it.
        auto& list =
            std::get<ClassObject>(g.objects[std::get<Ref>(*root.Find("avatarData")).index]);
        auto& items = std::get<ArrayObject>(g.objects[std::get<Ref>(list.values[0]).index]);
        // _size is left alone, so the entries from there up to 8 are nulls that must not show up
        // in avatarData. The length is set to 8 as well, to agree with the enlarged array.
        items.items.resize(8, Null{});
        items.lengths = {8};
    });
    ASSERT_TRUE(read);
    PlayerStat expected = SmallProfile();
    expected.playerName.clear();
    expected.completed_achievements.clear();
    expected.prevProfile.clear();
    // Written back, the two nulls stay nulls.
    expected.otherFormEmpties = {"completed_achievements", "playerName"};
    EXPECT_TRUE(*read == expected);
}

TEST(PlayerStatFormat, SharedObjectsCannotMultiplyMemory) {
    // One 10 KB text behind 100,000 list entries would copy out to a gigabyte.
    Graph g = *Read(SerializePlayerStat(PlayerStat{}));
    auto& root = std::get<ClassObject>(g.objects[g.root.index]);
    auto& list = std::get<ClassObject>(g.objects[std::get<Ref>(*root.Find("avatarData")).index]);
    Ref big = g.Add(std::string(10000, 'x'));
    auto& items = std::get<ArrayObject>(g.objects[std::get<Ref>(list.values[0]).index]);
    items.items.assign(100000, big);
    items.lengths = {100000};
    // Raising _size is what makes the entries count: with the old value the added ones would be
    // spare capacity and would not be copied out.
    list.values[1] = int32_t{100000};
    std::string bytes = *Write(g);
    // Created after the stream is built, so that building it is not charged to the reader.
    AllocationMeter meter;
    EXPECT_FALSE(DeserializePlayerStat(bytes));
    // The text is in the stream once, so the limit stays far below the copied size: a gigabyte
    // would need a stream of more than 15 MB to fit under 64 times its length.
    EXPECT_LE(meter.Bytes(), 64 * bytes.size());
}

TEST(PlayerStatFormat, RandomAndMutatedStreamsNeverCrash) {
    std::mt19937 rng(4242);
    const std::string good = SerializePlayerStat(SmallProfile());
    int decoded = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string input = good;
        for (int edits = 1 + rng() % 4; edits > 0; --edits) {
            size_t at = rng() % input.size();
            // Cuts the stream just after the chosen byte, which keeps at least one; with an empty
            // input the next rng() % input.size() would divide by zero.
            if (rng() % 4 == 0)
                input.resize(at + 1);
            else
                input[at] = static_cast<char>(rng() & 0xFF);
        }
        AllocationMeter meter;
        if (DeserializePlayerStat(input))
            ++decoded;
        // The fixed 64 KB leaves room for allocations that do not shrink with the input: a stream
        // cut to one byte may still use 256 + 65,536 bytes.
        EXPECT_LE(meter.Bytes(), 256 * input.size() + 64 * 1024);
    }
    EXPECT_GT(decoded, 0) << "edits of values alone still give a record";
    for (int i = 0; i < 500; ++i) {
        // Lengths run from 0 to 1999, so an empty input can occur and has to be refused like the
        // rest.
        std::string input(rng() % 2000, '\0');
        for (auto& c : input)
            c = static_cast<char>(rng() & 0xFF);
        EXPECT_FALSE(DeserializePlayerStat(input));
    }
}

}  // namespace
