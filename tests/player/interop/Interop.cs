// The save record's classes as a .NET program declares them, and a tool around the runtime's
// binary formatter: "write FILE" serializes the reference profile, "check FILE" deserializes a
// file and compares every value with the reference profile (exit code 0 when all are equal);
// "write-sparse" and "check-sparse" do the same with the sparse profile, whose empty values
// are nulls and whose picture is an empty array.
// The reference profile here and in ReferenceProfile.h must stay the same.
using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;

[assembly: AssemblyVersion("1.0.0.0")]

[Serializable]
public class SavingButtonDetails {
    public string name;
    public int id_no;
    public int left_lives;
    public int current_score;
    public int max_score;
    public bool unlocked;
    public bool brought;
}

[Serializable]
public class MysteryBox {
    public string receiveTime;
    public string startTime;
    public string endTime;
    public int openTimeInHours;
    public string boxLvl;
    public bool isOpening;
    public bool isFinished;
    public int ChestType;
}

[Serializable]
public class PlayerStat {
    public string id;
    public int singleTotalPoints;
    public int multiplayerscore;
    public string userId;
    public string playerName;
    public string genName;
    public string countryFlag;
    public string profileIcon;
    public string selectedIconId;
    public int currentprofileicon;
    public int profileiconinteger;
    public int totalLevelsUnlocked;
    public int test;
    public int totalLevelsUnlockedmode2;
    public int gamePLayedCount;
    public int correctQuestions;
    public List<string> avatarData = new List<string>();
    public int playerLevel;
    public int prevLevel;
    public int playerCash;
    public int earnedCoins;
    public int playerGem;
    public int playerXP;
    public int playerRank;
    public int prevRank;
    public int prevEarned;
    public int todays_spins;
    public int musicAudio;
    public int gameAudio;
    public string current_Language;
    public bool first_load;
    public bool gameplayRated;
    public List<SavingButtonDetails> levelOptions = new List<SavingButtonDetails>();
    public List<string> completed_achievements = new List<string>();
    public int[] heartRemainingOfLevel = new int[12];
    public int[] totalscoreoflevel = new int[12];
    public int[] currentScoreofLevel = new int[12];
    public int[] heartRemainingOfLevelmode2 = new int[12];
    public int[] currentScoreOfLevelmode2 = new int[12];
    public int[] expertPower = new int[] { 2, 5, 8 };
    public string[] expertName = new string[3];
    public int audienceVoteCount;
    public int shuffleCount;
    public int fiftyFiftyCount;
    public int expertSuggestCount;
    public int expertUnlocked;
    public int mysteryBoxCountData;
    public List<MysteryBox> mysteryBoxDataList = new List<MysteryBox>();
    public string picture_uploaded;
    public byte[] prevProfile;
}

public static class Interop {
    static PlayerStat Reference() {
        var p = new PlayerStat();
        p.id = "k3JdP0qLmZx7Yb2";
        p.singleTotalPoints = 1234;
        p.multiplayerscore = -56;
        p.userId = "Fgh7Jk9LmNpQ";
        p.playerName = "Zoë Ångström 🌍";
        p.genName = "Player04917";
        p.countryFlag = "de";
        p.profileIcon = "avatar_07";
        p.selectedIconId = "avatar_07";
        p.currentprofileicon = 7;
        p.profileiconinteger = 3;
        p.totalLevelsUnlocked = 5;
        p.test = 42;
        p.totalLevelsUnlockedmode2 = 2;
        p.gamePLayedCount = 87;
        p.correctQuestions = 611;
        p.avatarData.AddRange(new[] { "avatar_01", "avatar_07", "阿凡达" });
        p.playerLevel = 9;
        p.prevLevel = 8;
        p.playerCash = int.MaxValue;
        p.earnedCoins = 1000000;
        p.playerGem = 15;
        p.playerXP = 33;
        p.playerRank = 4;
        p.prevRank = 6;
        p.prevEarned = 0;
        p.todays_spins = 2;
        p.musicAudio = 1;
        p.gameAudio = 0;
        p.current_Language = "ar-SA";
        p.first_load = false;
        p.gameplayRated = true;
        for (int i = 0; i < 5; i++) {
            p.levelOptions.Add(new SavingButtonDetails {
                name = "Niveau " + i + " · São Paulo", id_no = 1000 + i, left_lives = i % 3,
                current_score = i * 150, max_score = i * 200 + 50, unlocked = i < 4,
                brought = i % 2 == 1 });
        }
        p.completed_achievements.AddRange(new[] { "first_win:1", "القاهرة:0.5", "" });
        for (int i = 0; i < 12; i++) {
            p.heartRemainingOfLevel[i] = i % 4;
            p.currentScoreofLevel[i] = i * 100;
            p.heartRemainingOfLevelmode2[i] = (i * 7) % 5;
            p.currentScoreOfLevelmode2[i] = -i;
        }
        p.expertName = new[] { "Zoë", "Jonas", "Лейла" };
        p.audienceVoteCount = 1;
        p.shuffleCount = 2;
        p.fiftyFiftyCount = 3;
        p.expertSuggestCount = 4;
        p.expertUnlocked = 2;
        p.mysteryBoxCountData = 4;
        for (int i = 0; i < 4; i++) {
            p.mysteryBoxDataList.Add(new MysteryBox {
                receiveTime = "12/0" + (i + 1) + "/2024 10:1" + i + ":00",
                startTime = i < 2 ? "12/0" + (i + 1) + "/2024 11:00:00" : "",
                endTime = i < 2 ? "12/0" + (i + 1) + "/2024 1" + (4 + i) + ":00:00" : "",
                openTimeInHours = 3 * (i + 1), boxLvl = "Level " + (i + 2), isOpening = i == 1,
                isFinished = i == 0, ChestType = i });
        }
        p.picture_uploaded = "yes";
        p.prevProfile = new byte[1 << 20];
        for (int i = 0; i < p.prevProfile.Length; i++)
            p.prevProfile[i] = (byte)((i * 131 + (i >> 8)) & 0xFF);
        return p;
    }

    static PlayerStat Sparse() {
        var p = Reference();
        p.playerName = null;
        p.genName = null;
        p.picture_uploaded = null;
        p.avatarData[1] = null;
        p.completed_achievements = null;
        p.levelOptions[0].name = null;
        p.mysteryBoxDataList[3].startTime = null;
        p.expertName[1] = null;
        p.prevProfile = new byte[0];
        return p;
    }

    static void Compare(object expected, object actual, string path, List<string> errors) {
        if (expected == null || actual == null) {
            if (expected != actual) errors.Add(path + ": one of the two is null");
            return;
        }
        if (expected.GetType() != actual.GetType()) {
            errors.Add(path + ": type " + actual.GetType() + ", expected " + expected.GetType());
            return;
        }
        if (expected is IList) {
            var e = (IList)expected;
            var a = (IList)actual;
            if (e.Count != a.Count) {
                errors.Add(path + ": " + a.Count + " entries, expected " + e.Count);
                return;
            }
            for (int i = 0; i < e.Count; i++) Compare(e[i], a[i], path + "[" + i + "]", errors);
            return;
        }
        if (expected.GetType().Assembly == typeof(PlayerStat).Assembly) {
            foreach (var f in expected.GetType().GetFields())
                Compare(f.GetValue(expected), f.GetValue(actual), path + "." + f.Name, errors);
            return;
        }
        if (!expected.Equals(actual))
            errors.Add(path + ": \"" + actual + "\", expected \"" + expected + "\"");
    }

    public static int Main(string[] args) {
        var commands = new List<string> { "write", "check", "write-sparse", "check-sparse" };
        if (args.Length != 2 || !commands.Contains(args[0])) {
            Console.Error.WriteLine("usage: Tarnwick.exe write|check|write-sparse|check-sparse FILE");
            return 2;
        }
        var formatter = new BinaryFormatter();
        var profile = args[0].EndsWith("-sparse") ? Sparse() : Reference();
        if (args[0].StartsWith("write")) {
            using (var f = File.Create(args[1])) formatter.Serialize(f, profile);
            return 0;
        }
        object read;
        using (var f = File.OpenRead(args[1])) read = formatter.Deserialize(f);
        var errors = new List<string>();
        Compare(profile, read, "PlayerStat", errors);
        foreach (var e in errors) Console.Error.WriteLine(e);
        return errors.Count == 0 ? 0 : 1;
    }
}
