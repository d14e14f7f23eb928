// Copyright Tarnel Demo Editor contributors.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace RandomSessions
{
	/**
	 * A random stream that gives the same numbers from a seed with every compiler and standard library
	 * (the standard distributions do not), so that a seed printed by one build replays in any other.
	 * xoshiro256** seeded through splitmix64.
	 */
	class FSeededRandom
	{
	public:
		explicit FSeededRandom(uint64_t Seed)
		{
			for (uint64_t& Word : State)
			{
				Seed += 0x9E3779B97F4A7C15ull;
				uint64_t Mixed = Seed;
				Mixed = (Mixed ^ (Mixed >> 30)) * 0xBF58476D1CE4E5B9ull;
				Mixed = (Mixed ^ (Mixed >> 27)) * 0x94D049BB133111EBull;
				Word = Mixed ^ (Mixed >> 31);
			}
		}

		/** The next 64 random bits. */
		uint64_t Next()
		{
			const uint64_t Result = RotateLeft(State[1] * 5, 7) * 9;
			const uint64_t Shifted = State[1] << 17;
			State[2] ^= State[0];
			State[3] ^= State[1];
			State[1] ^= State[2];
			State[0] ^= State[3];
			State[2] ^= Shifted;
			State[3] = RotateLeft(State[3], 45);
			return Result;
		}

		/** A number from 0 to Count - 1; 0 when Count is 0. */
		uint32_t Below(uint32_t Count)
		{
			return static_cast<uint32_t>(((Next() >> 32) * Count) >> 32);
		}

		/** A number from Min to Max, both included. */
		int32_t Between(int32_t Min, int32_t Max)
		{
			return Min + static_cast<int32_t>(Below(static_cast<uint32_t>(Max - Min + 1)));
		}

		/** True with a chance of Percent in a hundred. */
		bool Chance(uint32_t Percent)
		{
			return Below(100) < Percent;
		}

		/** One of the items, each as likely; the list must not be empty. */
		template<typename ItemType>
		const ItemType& Pick(const std::vector<ItemType>& Items)
		{
			return Items[Below(static_cast<uint32_t>(Items.size()))];
		}

	private:
		static uint64_t RotateLeft(uint64_t Value, int Bits)
		{
			return (Value << Bits) | (Value >> (64 - Bits));
		}

		uint64_t State[4] = {};
	};
}
