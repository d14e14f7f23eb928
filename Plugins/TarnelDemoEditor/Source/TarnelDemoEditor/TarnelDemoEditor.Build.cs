// Copyright Tarnel Demo Editor contributors.

using UnrealBuildTool;

public class TarnelDemoEditor : ModuleRules
{
	public TarnelDemoEditor(ReadOnlyTargetRules Target) : base(Target)
	{
		PCHUsage = PCHUsageMode.UseExplicitOrSharedPCHs;

		PrivateDependencyModuleNames.AddRange(new string[]
		{
			"Core",
			"CoreUObject",
			"Engine",
			"InputCore",
			"Slate",
			"SlateCore",
			"UMG",
			"UnrealEd",
		});
	}
}
