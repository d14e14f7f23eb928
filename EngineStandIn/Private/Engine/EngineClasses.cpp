// Copyright Tarnel Demo Editor contributors.
#include "Engine/StaticMesh.h"
#include "Engine/StreamableRenderAsset.h"
#include "Engine/Texture.h"
#include "Engine/Texture2D.h"
#include "Engine/World.h"

// Registers the mesh, texture and world classes with the object system under Engine; they need no
// further code here.
STANDIN_IMPLEMENT_CLASS(UStreamableRenderAsset, Engine)
STANDIN_IMPLEMENT_CLASS(UStaticMesh, Engine)
STANDIN_IMPLEMENT_CLASS(UTexture, Engine)
STANDIN_IMPLEMENT_CLASS(UTexture2D, Engine)
STANDIN_IMPLEMENT_CLASS(UWorld, Engine)
