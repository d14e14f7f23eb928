// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreTypes.h"
#include "Modules/ModuleInterface.h"
#include <new>

/** The signature of a module library's entry point. */
typedef IModuleInterface* (*FInitializeModuleFunctionPtr)();

/**
 * Implements a module in its own library: defines the exported entry point InitializeModule, which
 * the module manager calls once after loading the library to get the module object.
 */
#define IMPLEMENT_MODULE(ModuleImplClass, ModuleName) \
	extern "C" DLLEXPORT IModuleInterface* InitializeModule() \
	{ \
		return new (std::nothrow) ModuleImplClass(); \
	}
