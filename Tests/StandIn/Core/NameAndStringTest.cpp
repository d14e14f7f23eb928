// Copyright Tarnel Demo Editor contributors.
#include "CoreMinimal.h"
#include "CoreGlobals.h"
#include "StandIn/Strings.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace
{
	// One pair of spellings and whether the two FNames built from them must compare equal.
	struct FNameCase
	{
		const TCHAR* A;
		const TCHAR* B;
		bool bEqual;
	};

	TEST(NameTest, EqualityIgnoresCaseAndCountsTheSuffix)
	{
		// A trailing number belongs to the name's identity, but only when it is written without a
		// leading zero: "Cloak_02" stays plain text and so differs from "Cloak_2". An empty string
		// gives the same name as "None".
		const FNameCase Cases[] = {
			{TEXT("Cloak"), TEXT("cloak"), true},
			{TEXT("Cloak_2"), TEXT("CLOAK_2"), true},
			{TEXT("Cloak_2"), TEXT("Cloak"), false},
			{TEXT("Cloak_2"), TEXT("Cloak_3"), false},
			{TEXT("CloakDataTable"), TEXT("Cloak"), false},
			{TEXT("Cloak_02"), TEXT("Cloak_2"), false},
			{TEXT("None"), TEXT(""), true},
			{TEXT("Cloak"), TEXT(""), false},
		};
		for (const FNameCase& Case : Cases)
		{
			SCOPED_TRACE(StandIn::ToUtf8(FString(Case.A)) + " vs " + StandIn::ToUtf8(FString(Case.B)));
			EXPECT_EQ(FName(Case.A) == FName(Case.B), Case.bEqual);
		}
	}

	TEST(NameTest, SuffixIsSplitOffAndWrittenBack)
	{
		const FName Name(TEXT("Cloak_2"));
		EXPECT_EQ(Name.GetPlainNameString(), FString(TEXT("Cloak")));
		// The stored number is the written suffix plus one, which leaves 0 free to mean no suffix.
		// So "_2" is held as 3, "_0" as 1, and "Cloak_02", which is not split, as 0.
		EXPECT_EQ(Name.GetNumber(), 3);
		// Case-sensitive on purpose: FString's own == ignores case and would let a changed
		// spelling pass.
		EXPECT_TRUE(Name.ToString().Equals(TEXT("Cloak_2"), ESearchCase::CaseSensitive));
		EXPECT_EQ(FName(TEXT("Cloak_02")).GetNumber(), 0);
		EXPECT_TRUE(FName(TEXT("Cloak_02")).ToString().Equals(TEXT("Cloak_02"), ESearchCase::CaseSensitive));
		EXPECT_EQ(FName(TEXT("Cloak_0")).GetNumber(), 1);
		EXPECT_TRUE(FName(TEXT("mixedCASE")).ToString().Equals(TEXT("mixedCASE"), ESearchCase::CaseSensitive));
	}

	TEST(NameTest, NoneAndFindMode)
	{
		EXPECT_TRUE(FName().IsNone());
		EXPECT_TRUE(FName(NAME_None).IsNone());
		EXPECT_TRUE(FName(TEXT("None")).IsNone());
		EXPECT_FALSE(FName(TEXT("Something")).IsNone());
		// FNAME_Find looks a name up without entering it, so this text must not be made into a
		// name anywhere else in the test program, or the result would no longer be None.
		EXPECT_TRUE(FName(TEXT("NeverEnteredBeforeXyz"), FNAME_Find).IsNone());
		// Has to run before the lookup below, which finds the entry through a different letter
		// case.
		const FName Added(TEXT("EnteredNowXyz"), FNAME_Add);
		EXPECT_EQ(FName(TEXT("enterednowxyz"), FNAME_Find), Added);
		EXPECT_FALSE(FName(TEXT("Something")) == FName());
	}

	// A string to split, whether a bar is found, and what both output strings must hold
	// afterwards.
	struct FSplitCase
	{
		const TCHAR* Value;
		bool bFound;
		const TCHAR* Left;
		const TCHAR* Right;
	};

	TEST(StringTest, SplitAtTheFirstBar)
	{
		// Only the first bar splits, so "Gloves|Leather|Dark" leaves "Leather|Dark" on the right.
		// A bar at either end gives an empty side and still counts as found.
		const FSplitCase Cases[] = {
			{TEXT("Gloves|Leather"), true, TEXT("Gloves"), TEXT("Leather")},
			{TEXT("Gloves|Leather|Dark"), true, TEXT("Gloves"), TEXT("Leather|Dark")},
			{TEXT("|Leather"), true, TEXT(""), TEXT("Leather")},
			{TEXT("Gloves|"), true, TEXT("Gloves"), TEXT("")},
			{TEXT("Gloves"), false, TEXT("keep"), TEXT("keep")},
			{TEXT(""), false, TEXT("keep"), TEXT("keep")},
		};
		for (const FSplitCase& Case : Cases)
		{
			SCOPED_TRACE(StandIn::ToUtf8(FString(Case.Value)));
			// Both outputs start with a marker, so a failed split that clears them can be told
			// from one that leaves them alone.
			FString Left(TEXT("keep"));
			FString Right(TEXT("keep"));
			EXPECT_EQ(FString(Case.Value).Split(TEXT("|"), &Left, &Right), Case.bFound);
			EXPECT_TRUE(Left.Equals(Case.Left, ESearchCase::CaseSensitive));
			EXPECT_TRUE(Right.Equals(Case.Right, ESearchCase::CaseSensitive));
		}
	}

	TEST(StringTest, ComparisonPathsAndFormatting)
	{
		EXPECT_TRUE(FString(TEXT("Gloves")) == FString(TEXT("gLOVES")));
		// Equals is case-sensitive unless told otherwise, the opposite of == on the line above.
		EXPECT_FALSE(FString(TEXT("Gloves")).Equals(TEXT("gloves")));
		EXPECT_TRUE(FString(TEXT("Gloves")).Equals(TEXT("gloves"), ESearchCase::IgnoreCase));
		EXPECT_FALSE(FString() == FString(TEXT("x")));
		EXPECT_TRUE(FString() == FString(TEXT("")));

		FString Path(TEXT("/Game/Shirts/Materials"));
		const FString Name = FString::Printf(TEXT("MI_Shirt_Slim_m%d"), 3);
		Path.PathAppend(*Name, Name.Len());
		EXPECT_TRUE(Path.Equals(TEXT("/Game/Shirts/Materials/MI_Shirt_Slim_m3"), ESearchCase::CaseSensitive));
		// The path already ends in a slash, so none is added; the path above has none and gets
		// one.
		FString Slashed(TEXT("/Game/"));
		Slashed.PathAppend(TEXT("A"), 1);
		EXPECT_TRUE(Slashed.Equals(TEXT("/Game/A"), ESearchCase::CaseSensitive));

		EXPECT_TRUE(FString::Printf(TEXT("%s=%d (%.2f) %%"), TEXT("x"), -4, 0.5).Equals(TEXT("x=-4 (0.50) %"), ESearchCase::CaseSensitive));
		// C3 A9 is the two-byte UTF-8 form of one letter and must survive the trip both ways. C3
		// alone announces a second byte that never comes, so it is invalid.
		EXPECT_EQ(StandIn::ToUtf8(StandIn::FromUtf8("caf\xC3\xA9")), "caf\xC3\xA9");
		EXPECT_FALSE(StandIn::IsValidUtf8("\xC3"));
	}

	struct FAtoiCase
	{
		const TCHAR* Text;
		int32 Expected;
	};

	TEST(StringTest, AtoiReadsTheLeadingInteger)
	{
		// Leading blanks and one sign are accepted, then digits up to the first other character:
		// "4b" gives 4, while "- 3" gives 0 because a blank follows the sign. Values out of range
		// stop at the nearest int32 limit instead of wrapping.
		const FAtoiCase Cases[] = {
			{TEXT("3"), 3},
			{TEXT("02"), 2},
			{TEXT("  \t3"), 3},
			{TEXT("4b"), 4},
			{TEXT("-1"), -1},
			{TEXT("+7"), 7},
			{TEXT(""), 0},
			{TEXT("DefaultEquipment"), 0},
			{TEXT("- 3"), 0},
			{TEXT("b4"), 0},
			{TEXT("99999999999"), MAX_int32},
			{TEXT("-99999999999"), MIN_int32},
			{TEXT("2147483647"), MAX_int32},
			{TEXT("-2147483648"), MIN_int32},
		};
		for (const FAtoiCase& Case : Cases)
		{
			SCOPED_TRACE(StandIn::ToUtf8(FString(Case.Text)));
			EXPECT_EQ(FCString::Atoi(Case.Text), Case.Expected);
		}
	}

	TEST(StringTest, StricmpIgnoresCase)
	{
		EXPECT_EQ(FGenericPlatformStricmp::Stricmp(TEXT("Manny"), TEXT("mANNY")), 0);
		EXPECT_NE(FGenericPlatformStricmp::Stricmp(TEXT("Manny"), TEXT("Manny_UE5")), 0);
		// Order is decided after folding: by raw character code 'a' (97) would come after 'B'
		// (66).
		EXPECT_LT(FGenericPlatformStricmp::Stricmp(TEXT("a"), TEXT("B")), 0);
	}

	struct FCaseFoldCase
	{
		const TCHAR* A;
		const TCHAR* B;
		bool bSameIgnoringCase;
	};

	/** Pairs that differ only in letter case: ASCII letters fold, every other letter is a letter of its own. */
	const FCaseFoldCase CaseFoldCases[] = {
		{TEXT("Gloves"), TEXT("gLOVES"), true},
		{TEXT("Manny_UE5"), TEXT("MANNY_ue5"), true},
		{TEXT("\u00C9paule"), TEXT("\u00C9PAULE"), true},
		{TEXT("\u00C9"), TEXT("\u00E9"), false},
		{TEXT("\u00C4rmel"), TEXT("\u00E4rmel"), false},
		{TEXT("\u03A9mega"), TEXT("\u03C9mega"), false},
		{TEXT("\u0414\u043E\u0441\u043F\u0435\u0445"), TEXT("\u0434\u043E\u0441\u043F\u0435\u0445"), false},
		{TEXT("\u212A"), TEXT("k"), false},
		{TEXT("\u0130"), TEXT("i"), false},
		{TEXT("I"), TEXT("\u0131"), false},
	};

	/** Every comparison that ignores case, and every keyed lookup that rests on one, folds as the table says. */
	void ExpectAsciiOnlyCaseFolding()
	{
		for (const FCaseFoldCase& Case : CaseFoldCases)
		{
			const FString A(Case.A);
			const FString B(Case.B);
			SCOPED_TRACE(StandIn::ToUtf8(A) + " vs " + StandIn::ToUtf8(B));
			const bool bSame = Case.bSameIgnoringCase;
			EXPECT_EQ(FGenericPlatformStricmp::Stricmp(Case.A, Case.B) == 0, bSame);
			EXPECT_EQ(A.Equals(B, ESearchCase::IgnoreCase), bSame);
			EXPECT_EQ(A == B, bSame);
			// The two strings of each pair have equal length, so one can contain the other only if
			// they match as a whole.
			EXPECT_EQ(A.Contains(B, ESearchCase::IgnoreCase), bSame);
			// The case-sensitive comparison leaves all folding to ToLower, and to ToUpper on the
			// next line.
			EXPECT_EQ(A.ToLower().Equals(B.ToLower(), ESearchCase::CaseSensitive), bSame);
			EXPECT_EQ(A.ToUpper().Equals(B.ToUpper(), ESearchCase::CaseSensitive), bSame);
			EXPECT_EQ(FName(Case.A) == FName(Case.B), bSame);

			TMap<FString, int32> StringKeys;
			StringKeys.Add(A, 1);
			// If the map finds keys by hash, the hash must fold exactly as == does; otherwise
			// equal keys could land in different buckets and be missed.
			EXPECT_EQ(StringKeys.Find(B) != nullptr, bSame);
			TMap<FName, int32> NameKeys;
			NameKeys.Add(FName(Case.A), 1);
			EXPECT_EQ(NameKeys.Find(FName(Case.B)) != nullptr, bSame);
		}
	}

	TEST(StringTest, CaseFoldingIsAsciiOnlyWhateverTheLocale)
	{
		// The first pass runs under whatever locale the program already has, the second under a
		// Unicode one.
		ExpectAsciiOnlyCaseFolding();

		// A UTF-8 locale gives the C library's case mapping all of Unicode; the engine's comparison must not follow it.
		const std::string PreviousLocale = std::setlocale(LC_ALL, nullptr);
		// setlocale returns null and changes nothing when the locale is not installed, so stopping
		// here leaves nothing to restore.
		ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
		{
			SCOPED_TRACE("under C.UTF-8");
			ExpectAsciiOnlyCaseFolding();
		}
		// The locale belongs to the whole process and would carry over into later tests. The name
		// was copied into a string because a later setlocale call may overwrite the returned
		// buffer.
		std::setlocale(LC_ALL, PreviousLocale.c_str());
	}

	TEST(TextTest, LocalizedLiteralsKeepNamespaceKeyAndSource)
	{
		const FText Text = NSLOCTEXT("TarnelDemoEditor", "AssetTip", "{0}\nDouble-click to open in a separate editor.");
		// Stops the test before GetValue is called on an unset namespace.
		ASSERT_TRUE(FTextInspector::GetNamespace(Text).IsSet());
		EXPECT_TRUE(FTextInspector::GetNamespace(Text).GetValue().Equals(TEXT("TarnelDemoEditor"), ESearchCase::CaseSensitive));
		EXPECT_TRUE(FTextInspector::GetKey(Text).GetValue().Equals(TEXT("AssetTip"), ESearchCase::CaseSensitive));

		// Formatting fills {0} in the displayed string, yet the result still leads back to its
		// pattern, whose key is checked below.
		const FText Formatted = FText::Format(Text, FText::FromName(FName(TEXT("SK_Gloves_2"))));
		EXPECT_TRUE(Formatted.ToString().Equals(TEXT("SK_Gloves_2\nDouble-click to open in a separate editor."), ESearchCase::CaseSensitive));
		ASSERT_NE(FTextInspector::GetFormatPattern(Formatted), nullptr);
		EXPECT_TRUE(FTextInspector::GetKey(*FTextInspector::GetFormatPattern(Formatted)).GetValue().Equals(TEXT("AssetTip"), ESearchCase::CaseSensitive));
		EXPECT_FALSE(FTextInspector::GetNamespace(FText::FromString(TEXT("x"))).IsSet());
		EXPECT_TRUE(FText::GetEmpty().IsEmpty());
		EXPECT_TRUE(FText().EqualTo(FText::GetEmpty()));
	}

	TEST(ColorTest, HexNoticeColourToLinear)
	{
		const FColor Colour = FColor::FromHex(TEXT("F3B358"));
		// F3, B3 and 58 are 243, 179 and 88; six digits carry no alpha, so it becomes 255.
		EXPECT_EQ(Colour, FColor(243, 179, 88, 255));
		EXPECT_EQ(FColor::FromHex(TEXT("#F3B358")), Colour);
		const FLinearColor Linear(Colour);
		// The conversion undoes the sRGB curve rather than just dividing by 255: 243/255 is about
		// 0.953, but the linear value is 0.896. Alpha is not curved.
		EXPECT_NEAR(Linear.R, 0.896f, 0.001f);
		EXPECT_NEAR(Linear.G, 0.451f, 0.001f);
		EXPECT_NEAR(Linear.B, 0.098f, 0.001f);
		EXPECT_FLOAT_EQ(Linear.A, 1.0f);
		EXPECT_EQ(Linear.ToFColor(true), Colour);
		// Five digits are not an accepted length and give all zeros, alpha included.
		EXPECT_EQ(FColor::FromHex(TEXT("F3B35")), FColor(0, 0, 0, 0));
	}

	TEST(ContainerTest, MapKeepsInsertionOrderAndNameKeysIgnoreCase)
	{
		TMap<FName, int32> Map;
		Map.Add(TEXT("Leather"), 1);
		Map.Add(TEXT("Cloth"), 2);
		// Same key as "Leather" apart from case, so it replaces the value 1 with 3 and adds no
		// entry; the key keeps its first place.
		Map.Add(TEXT("LEATHER"), 3);
		ASSERT_EQ(Map.Num(), 2);
		EXPECT_EQ(Map.FindRef(TEXT("leather")), 3);
		TArray<FName> Keys;
		Map.GenerateKeyArray(Keys);
		ASSERT_EQ(Keys.Num(), 2);
		EXPECT_EQ(Keys[0], FName(TEXT("Leather")));
		EXPECT_EQ(Map.Find(TEXT("Silk")), nullptr);
		Map.Remove(TEXT("Leather"));
		EXPECT_EQ(Map.FindRef(TEXT("Cloth")), 2);

		TArray<int32> Array{1, 2, 3};
		const int32 Capacity = Array.Max();
		// Reset drops the elements but keeps the allocation for reuse, whereas Empty below gives
		// it up too.
		Array.Reset();
		EXPECT_EQ(Array.Num(), 0);
		EXPECT_EQ(Array.Max(), Capacity);
		Array.Empty();
		EXPECT_EQ(Array.Max(), 0);
	}
}

namespace
{
	TEST(ContainerTest, SetIteratesInInsertionOrder)
	{
		// "b" repeats "B" and is not added again. "B" comes before "A", so sorted iteration would
		// fail the checks below.
		TSet<FName> Set{TEXT("B"), TEXT("A"), TEXT("b")};
		TArray<FName> Seen;
		for (const FName& Name : Set)
		{
			Seen.Add(Name);
		}
		ASSERT_EQ(Seen.Num(), 2);
		EXPECT_EQ(Seen[0], FName(TEXT("B")));
		EXPECT_EQ(Seen[1], FName(TEXT("A")));
	}
}
