// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "Modules/ModuleInterface.h"
#include <string>

namespace StandIn
{
	/**
	 * Loads a module's shared library and drives it as the editor's module manager does: the library is
	 * opened, its exported InitializeModule makes the module object, StartupModule runs; on unload
	 * ShutdownModule runs, the object is destroyed and the library is closed.
	 */
	class FModuleHost
	{
	public:
		FModuleHost() = default;
		FModuleHost(const FModuleHost&) = delete;
		FModuleHost& operator=(const FModuleHost&) = delete;
		~FModuleHost();

		/** Loads and starts the module; false, with the reason in OutError, when that fails. */
		bool Load(const std::string& LibraryPath, std::string& OutError);

		/** Shuts the module down, destroys it and closes its library; nothing when not loaded. */
		void Unload();

		bool IsLoaded() const
		{
			return Module != nullptr;
		}

		IModuleInterface* GetModule() const
		{
			return Module;
		}

	private:
		void* Library = nullptr;
		IModuleInterface* Module = nullptr;
	};
}
