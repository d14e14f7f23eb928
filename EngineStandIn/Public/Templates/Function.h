// Copyright Tarnel Demo Editor contributors.
#pragma once

#include <functional>

/** A copyable callable, as std::function. */
template<typename FuncType>
using TFunction = std::function<FuncType>;

/** A callable that may own move-only state. */
template<typename FuncType>
using TUniqueFunction = std::function<FuncType>;
