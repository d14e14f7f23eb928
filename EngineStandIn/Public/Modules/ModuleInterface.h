// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreTypes.h"

/** What every module implements; the module manager calls these. */
class IModuleInterface
{
public:
	virtual ~IModuleInterface()
	{
	}

	/** Called right after the module's library is loaded and the module object is made. */
	virtual void StartupModule()
	{
	}

	/** Called before the module is unloaded, while other modules are still loaded. */
	virtual void PreUnloadCallback()
	{
	}

	/** Called after the module has been reloaded. */
	virtual void PostLoadCallback()
	{
	}

	/** Called before the module is unloaded, right before the module object is destroyed. */
	virtual void ShutdownModule()
	{
	}

	virtual bool SupportsDynamicReloading()
	{
		return true;
	}

	virtual bool SupportsAutomaticShutdown()
	{
		return true;
	}

	virtual bool IsGameModule() const
	{
		return false;
	}
};
