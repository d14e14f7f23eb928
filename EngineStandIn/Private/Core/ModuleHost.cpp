// Copyright Tarnel Demo Editor contributors.
#include "StandIn/ModuleHost.h"
#include "Modules/ModuleManager.h"

#include <dlfcn.h>

namespace StandIn
{
	FModuleHost::~FModuleHost()
	{
		Unload();
	}

	bool FModuleHost::Load(const std::string& LibraryPath, std::string& OutError)
	{
		Unload();
		// The library stays mapped after it is closed, as module libraries do in the editor: shared and weak
		// pointers made by the module's code may outlive the module object, and their control blocks'
		// code lives in the library.
		Library = dlopen(LibraryPath.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
		if (Library == nullptr)
		{
			const char* Reason = dlerror();
			OutError = "cannot load " + LibraryPath + ": " + (Reason != nullptr ? Reason : "unknown error");
			return false;
		}
		const FInitializeModuleFunctionPtr InitializeModule = reinterpret_cast<FInitializeModuleFunctionPtr>(dlsym(Library, "InitializeModule"));
		if (InitializeModule == nullptr)
		{
			OutError = LibraryPath + " exports no InitializeModule";
			dlclose(Library);
			Library = nullptr;
			return false;
		}
		Module = InitializeModule();
		if (Module == nullptr)
		{
			OutError = "InitializeModule of " + LibraryPath + " made no module object";
			dlclose(Library);
			Library = nullptr;
			return false;
		}
		Module->StartupModule();
		return true;
	}

	void FModuleHost::Unload()
	{
		if (Module != nullptr)
		{
			Module->ShutdownModule();
			delete Module;
			Module = nullptr;
		}
		if (Library != nullptr)
		{
			dlclose(Library);
			Library = nullptr;
		}
	}
}
