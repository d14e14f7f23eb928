// Copyright Tarnel Demo Editor contributors.
#include "StandIn/SlateLayout.h"

#include "AssetThumbnail.h"
#include "StandIn/Editor.h"
#include "StandIn/Slate.h"
#include "StandIn/Strings.h"
#include "Styling/SlateBrush.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Text/STextBlock.h"
#include "Widgets/Views/ITableRow.h"
#include "Widgets/Views/STableViewBase.h"
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace StandIn
{
	namespace
	{
		/** The editor's dark theme, roughly: what the picture paints with. */
		namespace SvgColors
		{
			constexpr const char* Canvas = "#151515";
			constexpr const char* GroupBorderFill = "#242424";
			constexpr const char* GroupBorderStroke = "#3A3A3A";
			constexpr const char* BorderFill = "#2B2B2B";
			constexpr const char* BorderStroke = "#404040";
			constexpr const char* RowFill = "#2C2C2C";
			constexpr const char* RowStroke = "#383838";
			constexpr const char* SelectedRowFill = "#1C3A5E";
			constexpr const char* SelectedRowStroke = "#3D8EE8";
			constexpr const char* ThumbnailFill = "#111111";
			constexpr const char* ThumbnailLabel = "#8C8C8C";
			constexpr const char* ForegroundText = "#C0C0C0";
			constexpr const char* SubduedText = "#808080";
		}

		/** A number as SVG wants it: at most two decimals, no trailing zeros. */
		std::string FormatNumber(const double Value)
		{
			// Infinity and NaN would be printed as words, which SVG does not accept as numbers, so
			// both become 0.
			const double Safe = std::isfinite(Value) ? Value : 0.0;
			char Buffer[64];
			std::snprintf(Buffer, sizeof(Buffer), "%.2f", Safe);
			std::string Text(Buffer);
			// The two decimals guarantee a point, and the loop stops there, so zeros of the whole
			// part survive: 12.5 goes from "12.50" to "12.5", and 100 from "100.00" through "100."
			// to "100".
			while (!Text.empty() && Text.back() == '0')
			{
				Text.pop_back();
			}
			if (!Text.empty() && Text.back() == '.')
			{
				Text.pop_back();
			}
			// A tiny negative such as -0.001 prints as "-0.00" and is trimmed to "-0".
			return Text == "-0" ? std::string("0") : Text;
		}

		/** Whether XML 1.0 allows the character in text. */
		bool IsXmlCharacter(const uint32 Code)
		{
			// Tab, line feed and carriage return are the only control characters below 0x20 that
			// pass. The gaps between the ranges leave out the surrogates and 0xFFFE and 0xFFFF.
			return Code == 0x9 || Code == 0xA || Code == 0xD
				|| (Code >= 0x20 && Code <= 0xD7FF)
				|| (Code >= 0xE000 && Code <= 0xFFFD)
				|| (Code >= 0x10000 && Code <= 0x10FFFF);
		}

		/** Text for an XML element or attribute: markup characters escaped, characters XML forbids left out. */
		std::string EscapeXml(const FString& Text)
		{
			// The filter has to run before the conversion, because it judges character codes and
			// not UTF-8 bytes.
			FString Allowed;
			for (int32 Index = 0; Index < Text.Len(); ++Index)
			{
				const TCHAR Character = Text[Index];
				if (IsXmlCharacter(static_cast<uint32>(Character)))
				{
					Allowed.AppendChar(Character);
				}
			}
			const std::string Utf8 = ToUtf8(Allowed);
			std::string Escaped;
			Escaped.reserve(Utf8.size());
			// Going byte by byte cannot split a character: the five markup characters are ASCII,
			// and UTF-8 uses no ASCII byte inside a longer sequence. Both quotes are escaped so
			// that the result also fits in an attribute.
			for (const char Character : Utf8)
			{
				switch (Character)
				{
				case '&':
					Escaped += "&amp;";
					break;
				case '<':
					Escaped += "&lt;";
					break;
				case '>':
					Escaped += "&gt;";
					break;
				case '"':
					Escaped += "&quot;";
					break;
				case '\'':
					Escaped += "&apos;";
					break;
				default:
					Escaped += Character;
					break;
				}
			}
			return Escaped;
		}

		std::string ToHexColor(const FColor& Color)
		{
			// Exactly room for '#', six hex digits and the terminating null. Alpha is not part of
			// the result; FillAttributes writes it separately.
			char Buffer[8];
			std::snprintf(Buffer, sizeof(Buffer), "#%02X%02X%02X", Color.R, Color.G, Color.B);
			return std::string(Buffer);
		}

		/** An SVG fill for a Slate colour; with fill-opacity when it is not opaque. */
		std::string FillAttributes(const FSlateColor& Color)
		{
			// Such a colour follows the foreground of its surroundings and has no value to
			// convert, so a theme colour takes its place. Rules other than the subdued one share
			// the normal text colour.
			if (!Color.IsColorSpecified())
			{
				const bool bSubdued = Color.GetColorUseRule() == ESlateColorStylingMode::UseColor_Foreground_Subdued;
				return std::string("fill=\"") + (bSubdued ? SvgColors::SubduedText : SvgColors::ForegroundText) + "\"";
			}
			// Slate keeps linear colours while SVG hex colours are sRGB, hence the conversion with
			// true. An alpha of 128 then gives a fill-opacity of 128 / 255, written as "0.5".
			const FColor Srgb = Color.GetSpecifiedColor().ToFColor(true);
			std::string Attributes = "fill=\"" + ToHexColor(Srgb) + "\"";
			if (Srgb.A < 255)
			{
				Attributes += " fill-opacity=\"" + FormatNumber(Srgb.A / 255.0) + "\"";
			}
			return Attributes;
		}

		/** "x=.. y=.. width=.. height=.." of a rectangle. */
		std::string RectAttributes(const FLayoutRect& Rect)
		{
			return "x=\"" + FormatNumber(Rect.GetLeft()) + "\" y=\"" + FormatNumber(Rect.GetTop())
				+ "\" width=\"" + FormatNumber(Rect.Size.X) + "\" height=\"" + FormatNumber(Rect.Size.Y) + "\"";
		}

		/** The asset type colour of a thumbnail picture: the strip along the thumbnail's bottom. */
		const char* GetPictureColor(const EThumbnailPicture Picture)
		{
			switch (Picture)
			{
			case EThumbnailPicture::SkeletalMesh:
				return "#E05CE0";
			case EThumbnailPicture::Material:
				return "#4CC04C";
			case EThumbnailPicture::Texture:
				return "#D0504A";
			default:
				return "#8A8A8A";
			}
		}

		FString GetPictureLabel(const EThumbnailPicture Picture, const FString& ClassName)
		{
			switch (Picture)
			{
			case EThumbnailPicture::SkeletalMesh:
				return TEXT("Skeletal Mesh");
			case EThumbnailPicture::Material:
				return TEXT("Material");
			case EThumbnailPicture::Texture:
				return TEXT("Texture");
			default:
				return ClassName.IsEmpty() ? FString(TEXT("Asset")) : ClassName;
			}
		}

		/** Writes the picture: defs first, then every drawn widget in painting order. */
		class FSvgWriter
		{
		public:
			// Layout and options are held by reference, so both must outlive the writer.
			FSvgWriter(const FSlateLayout& InLayout, const FSvgOptions& InOptions)
				: Layout(InLayout), Options(InOptions), Canvas(FVector2D(0.0, 0.0), InLayout.GetSize())
			{
			}

			// Good for one call per writer: the text is moved out at the end, and the clips
			// collected on the way stay behind.
			std::string Write()
			{
				// Scale changes only the outer width and height; the viewBox and all coordinates
				// stay in layout units. A 400 by 300 layout at scale 2 becomes 800 by 600 with
				// viewBox "0 0 400 300". Zero, negative and non-finite scales count as 1.
				const double Scale = std::isfinite(Options.Scale) && Options.Scale > 0.0 ? Options.Scale : 1.0;
				Out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
				Out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + FormatNumber(Canvas.Size.X * Scale) + "\" height=\""
					+ FormatNumber(Canvas.Size.Y * Scale) + "\" viewBox=\"0 0 " + FormatNumber(Canvas.Size.X) + " " + FormatNumber(Canvas.Size.Y)
					+ "\" font-family=\"DejaVu Sans Mono, Menlo, Consolas, monospace\">\n";
				if (!Options.Title.IsEmpty())
				{
					Out += "<title>" + EscapeXml(Options.Title) + "</title>\n";
				}
				// Must come before any widget is written: it fills Clips, and without that
				// ClipAttribute would find nothing and leave every widget unclipped.
				WriteDefs();
				Out += "<rect " + RectAttributes(Canvas) + " fill=\"" + SvgColors::Canvas + "\"/>\n";

				const TArray<FLaidOutWidget>& Widgets = Layout.GetWidgets();
				// Set for a thumbnail and everything beneath it: the placeholder stands for all of them.
				TArray<uint8> InsideThumbnail;
				InsideThumbnail.SetNum(Widgets.Num());
				for (int32 Index = 0; Index < Widgets.Num(); ++Index)
				{
					const FLaidOutWidget& Entry = Widgets[Index];
					// Reading the parent's mark here relies on parents standing before their
					// children in the widget list.
					const bool bParentSkips = Entry.ParentIndex != INDEX_NONE && InsideThumbnail[Entry.ParentIndex] != 0;
					// The mark is stored before the tests that skip an entry, so it passes down
					// through widgets that are not drawn: with a thumbnail at 5, its child 6 and
					// grandchild 7 are both marked.
					InsideThumbnail[Index] = bParentSkips ? 1 : 0;
					if (bParentSkips || !Entry.bDrawn || Entry.Rect.IsEmpty() || Entry.Rect.Intersect(Entry.ClipRect).IsEmpty())
					{
						continue;
					}
					// The layout holds its widgets weakly, so one may be gone by now. The pinned
					// pointer keeps it alive while it is written.
					const TSharedPtr<SWidget> Widget = Entry.Widget.Pin();
					if (!Widget.IsValid())
					{
						continue;
					}
					FSvgThumbnail Thumbnail;
					// Thumbnails are tested first, since whatever widget is described as one must
					// be replaced by the placeholder as a whole, even if it is also a border. Each
					// entry is written by at most one of these branches.
					if (DescribeThumbnail(*Widget, Thumbnail))
					{
						InsideThumbnail[Index] = 1;
						WriteThumbnail(Entry, Thumbnail);
					}
					else if (const SBorder* Border = dynamic_cast<const SBorder*>(Widget.Get()))
					{
						WriteBorder(Entry, *Border);
					}
					else if (Entry.Text.IsSet())
					{
						// The cast is unchecked and relies on the layout setting Text for text
						// blocks alone.
						WriteText(Entry, static_cast<const STextBlock&>(*Widget));
					}
					else if (Entry.RowIndex != INDEX_NONE && dynamic_cast<ITableRow*>(Widget.Get()) != nullptr)
					{
						// The parent's entry is passed as the view, so an entry with a row index
						// needs its table view as direct parent.
						WriteRow(Entry, Widgets[Entry.ParentIndex]);
					}
				}
				Out += "</svg>\n";
				return MoveTemp(Out);
			}

		private:
			void WriteDefs()
			{
				Out += "<defs>\n";
				// One gradient serves every material thumbnail: its coordinates are fractions of
				// the shape it fills, so it scales with each sphere. WriteThumbnail refers to it
				// by this id.
				Out += "<radialGradient id=\"material-sphere\" cx=\"0.38\" cy=\"0.34\" r=\"0.66\">"
					   "<stop offset=\"0\" stop-color=\"#D8F5D8\"/><stop offset=\"0.35\" stop-color=\"#5CC45C\"/>"
					   "<stop offset=\"1\" stop-color=\"#143A14\"/></radialGradient>\n";
				for (const FLaidOutWidget& Entry : Layout.GetWidgets())
				{
					// Widgets with the same clip rectangle share one definition, so twenty rows of
					// a list need a single clipPath. Clipping to the whole canvas would change
					// nothing and gets none.
					if (Entry.ClipRect != Canvas && FindClip(Entry.ClipRect) == INDEX_NONE)
					{
						// The id is the index the rectangle is about to get in Clips, which is why
						// it is written before the Add. ClipAttribute rebuilds the same id from
						// that index.
						Out += "<clipPath id=\"clip" + std::to_string(Clips.Num()) + "\"><rect " + RectAttributes(Entry.ClipRect) + "/></clipPath>\n";
						Clips.Add(Entry.ClipRect);
					}
				}
				Out += "</defs>\n";
			}

			int32 FindClip(const FLayoutRect& Rect) const
			{
				return Clips.IndexOfByPredicate([&Rect](const FLayoutRect& Clip)
					{
						return Clip == Rect;
					});
			}

			/** The clip-path attribute for an entry inside a view; empty at the top. */
			std::string ClipAttribute(const FLaidOutWidget& Entry) const
			{
				// After WriteDefs, a rectangle that is not found can only be the canvas itself.
				// The attribute starts with a space so that callers can append it directly.
				const int32 Clip = FindClip(Entry.ClipRect);
				return Clip == INDEX_NONE ? std::string() : " clip-path=\"url(#clip" + std::to_string(Clip) + ")\"";
			}

			bool DescribeThumbnail(const SWidget& Widget, FSvgThumbnail& OutThumbnail) const
			{
				// The caller's callback has the first say. If it is unset or declines, the
				// widget's type name still identifies a thumbnail, only without details.
				if (Options.DescribeThumbnail && Options.DescribeThumbnail(Widget, OutThumbnail))
				{
					return true;
				}
				static const FName ThumbnailType(TEXT("SAssetThumbnail"));
				if (Widget.GetType() == ThumbnailType)
				{
					// Clears anything the callback may have filled in before it declined.
					OutThumbnail = FSvgThumbnail();
					return true;
				}
				return false;
			}

			void WriteBorder(const FLaidOutWidget& Entry, const SBorder& Border)
			{
				const FSlateBrush* Brush = Border.GetBorderImage();
				// Only the frame is left out; the border's content has entries of its own and is
				// still written.
				if (Brush == nullptr || Brush->DrawAs == ESlateBrushDrawType::NoDrawType)
				{
					return;
				}
				static const FName GroupBorder(TEXT("ToolPanel.GroupBorder"));
				const bool bGroupBorder = GetBrushName(Brush) == GroupBorder;
				std::string Fill = bGroupBorder ? SvgColors::GroupBorderFill : SvgColors::BorderFill;
				const FSlateColor Tint = Border.GetBorderBackgroundColor();
				// White is Slate's neutral tint and keeps the theme's fill. Another specified
				// colour replaces the fill, where Slate would multiply it with the brush.
				if (Tint.IsColorSpecified() && Tint.GetSpecifiedColor() != FLinearColor::White)
				{
					Fill = ToHexColor(Tint.GetSpecifiedColor().ToFColor(true));
				}
				Out += "<rect " + RectAttributes(Entry.Rect) + " rx=\"4\" fill=\"" + Fill + "\" stroke=\""
					+ (bGroupBorder ? SvgColors::GroupBorderStroke : SvgColors::BorderStroke) + "\"" + ClipAttribute(Entry) + "/>\n";
			}

			void WriteRow(const FLaidOutWidget& Entry, const FLaidOutWidget& ViewEntry)
			{
				const TSharedPtr<SWidget> ViewWidget = ViewEntry.Widget.Pin();
				const STableViewBase* View = dynamic_cast<const STableViewBase*>(ViewWidget.Get());
				// If the view is gone or is not a table view, the row is drawn as unselected.
				const bool bSelected = View != nullptr && IsRowSelected(*View, Entry.RowIndex);
				// SVG centres a stroke on the edge, so the selected row's stroke of 2 reaches 1
				// outwards. The inset of 1 on each side makes it end at the row's own bounds,
				// clear of its neighbours.
				const FLayoutRect Inset(Entry.Rect.Position + FVector2D(1.0, 1.0), Entry.Rect.Size - FVector2D(2.0, 2.0));
				Out += "<rect " + RectAttributes(Inset) + " rx=\"3\" fill=\"" + (bSelected ? SvgColors::SelectedRowFill : SvgColors::RowFill)
					+ "\" stroke=\"" + (bSelected ? SvgColors::SelectedRowStroke : SvgColors::RowStroke) + "\" stroke-width=\""
					+ (bSelected ? "2" : "1") + "\"" + ClipAttribute(Entry) + "/>\n";
			}

			void WriteText(const FLaidOutWidget& Entry, const STextBlock& Text)
			{
				const std::string Fill = FillAttributes(Text.GetColorAndOpacity());
				const std::string Clip = ClipAttribute(Entry);
				for (const FLaidOutTextLine& Line : Entry.Text->Lines)
				{
					// Skipping an empty line moves nothing, as each line carries its own
					// rectangle.
					if (Line.Text.IsEmpty())
					{
						continue;
					}
					// SVG places text by its baseline, so the baseline offset is added to the
					// line's top. The textLength makes the viewer fit the glyphs to the width the
					// layout measured, whichever font it has, and xml:space keeps runs of spaces.
					Out += "<text x=\"" + FormatNumber(Line.Rect.GetLeft()) + "\" y=\"" + FormatNumber(Line.Rect.GetTop() + FLayoutFont::Baseline)
						+ "\" font-size=\"" + FormatNumber(FLayoutFont::FontSize) + "\" " + Fill + " textLength=\"" + FormatNumber(Line.Rect.Size.X)
						+ "\" lengthAdjust=\"spacingAndGlyphs\" xml:space=\"preserve\"" + Clip + ">" + EscapeXml(Line.Text) + "</text>\n";
				}
			}

			/** A stand-in for the rendered thumbnail: a dark tile, a glyph for the asset's class, its label and colour strip. */
			void WriteThumbnail(const FLaidOutWidget& Entry, const FSvgThumbnail& Thumbnail)
			{
				const EThumbnailPicture Picture = GetThumbnailPicture(Thumbnail.ClassName);
				const FLayoutRect& Rect = Entry.Rect;
				const double Side = FMath::Min(Rect.Size.X, Rect.Size.Y);
				const FVector2D Center = Rect.GetCenter();
				const std::string Clip = ClipAttribute(Entry);

				Out += "<g" + Clip + ">\n";
				Out += "<rect " + RectAttributes(Rect) + " rx=\"2\" fill=\"" + SvgColors::ThumbnailFill + "\"/>\n";
				// Glyphs are drawn on a grid of 100 units across the shorter side, centred in the
				// tile, so they keep their shape in a tile that is not square. At 64 by 64 a unit
				// is 0.64 and the figure's head gets a radius of 8 * 0.64 = 5.12.
				const double Unit = Side / 100.0;
				const std::string Color = GetPictureColor(Picture);
				// Turns grid units from the centre, with y pointing down, into an "x,y" pair: with
				// the centre at 32,32 and a unit of 0.64, At(-20, -8) gives "19.2,26.88".
				auto At = [&Center, Unit](const double X, const double Y) -> std::string
				{
					return FormatNumber(Center.X + X * Unit) + "," + FormatNumber(Center.Y + Y * Unit);
				};
				switch (Picture)
				{
				case EThumbnailPicture::SkeletalMesh:
					// A figure: head, body, arms and legs.
					Out += "<g fill=\"none\" stroke=\"" + Color + "\" stroke-width=\"" + FormatNumber(6.0 * Unit) + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\">";
					Out += "<circle cx=\"" + FormatNumber(Center.X) + "\" cy=\"" + FormatNumber(Center.Y - 24.0 * Unit) + "\" r=\"" + FormatNumber(8.0 * Unit) + "\" fill=\"" + Color + "\"/>";
					Out += "<polyline points=\"" + At(-20, -8) + " " + At(0, -12) + " " + At(20, -8) + "\"/>";
					Out += "<polyline points=\"" + At(0, -12) + " " + At(0, 12) + "\"/>";
					Out += "<polyline points=\"" + At(-12, 32) + " " + At(0, 12) + " " + At(12, 32) + "\"/>";
					Out += "</g>\n";
					break;
				case EThumbnailPicture::Material:
					Out += "<circle cx=\"" + FormatNumber(Center.X) + "\" cy=\"" + FormatNumber(Center.Y) + "\" r=\"" + FormatNumber(28.0 * Unit)
						+ "\" fill=\"url(#material-sphere)\"/>\n";
					break;
				case EThumbnailPicture::Texture:
				{
					// Four cells of 14 units make a board 56 units wide, which starts two cells
					// left of and above the centre.
					const double Cell = 14.0 * Unit;
					for (int32 Row = 0; Row < 4; ++Row)
					{
						for (int32 Column = 0; Column < 4; ++Column)
						{
							const FLayoutRect Square(FVector2D(Center.X - 2.0 * Cell + Column * Cell, Center.Y - 2.0 * Cell + Row * Cell), FVector2D(Cell, Cell));
							Out += "<rect " + RectAttributes(Square) + " fill=\"" + ((Row + Column) % 2 == 0 ? Color : std::string("#4A1C1A")) + "\"/>";
						}
					}
					Out += "\n";
					break;
				}
				default:
					// A page with a folded corner.
					Out += "<path d=\"M" + At(-18, -26) + " L" + At(8, -26) + " L" + At(18, -16) + " L" + At(18, 26) + " L" + At(-18, 26) + " Z\" fill=\"none\" stroke=\""
						+ Color + "\" stroke-width=\"" + FormatNumber(4.0 * Unit) + "\" stroke-linejoin=\"round\"/>\n";
					break;
				}

				// The class label, cut to the thumbnail's width, and the colour strip along the bottom.
				const double LabelSize = FMath::Max(1.0, 8.0 * Unit);
				const double LabelCharWidth = LabelSize * FLayoutFont::CharWidth / FLayoutFont::FontSize;
				FString Label = GetPictureLabel(Picture, Thumbnail.ClassName);
				// Leaves a margin of 3 units on each side and rounds down, so the label cannot run
				// over. In a tile 100 wide, 94 remain; if a character took 4.8, 19 would fit. The
				// lower bound of 0 covers a tile narrower than its margins.
				const int32 MaxChars = static_cast<int32>(FMath::Max(0.0, std::floor((Rect.Size.X - 6.0 * Unit) / LabelCharWidth)));
				if (Label.Len() > MaxChars)
				{
					Label = Label.Left(MaxChars);
				}
				if (!Label.IsEmpty())
				{
					Out += "<text x=\"" + FormatNumber(Rect.GetLeft() + 3.0 * Unit) + "\" y=\"" + FormatNumber(Rect.GetTop() + 3.0 * Unit + LabelSize)
						+ "\" font-size=\"" + FormatNumber(LabelSize) + "\" fill=\"" + SvgColors::ThumbnailLabel + "\" textLength=\""
						+ FormatNumber(Label.Len() * LabelCharWidth) + "\" lengthAdjust=\"spacingAndGlyphs\">" + EscapeXml(Label) + "</text>\n";
				}
				// Below a side of 25, 4 units would be less than 1, so the minimum keeps the strip
				// visible. It is written last and therefore lies over the tile and glyph.
				const double StripHeight = FMath::Max(1.0, 4.0 * Unit);
				const FLayoutRect Strip(FVector2D(Rect.GetLeft(), Rect.GetBottom() - StripHeight), FVector2D(Rect.Size.X, StripHeight));
				Out += "<rect " + RectAttributes(Strip) + " fill=\"" + Color + "\"/>\n";
				Out += "</g>\n";
			}

			const FSlateLayout& Layout;
			const FSvgOptions& Options;
			const FLayoutRect Canvas;
			// The position in this array is the number in the clip's id, so entries must not be
			// reordered or removed.
			TArray<FLayoutRect> Clips;
			std::string Out;
		};
	}

	EThumbnailPicture GetThumbnailPicture(const FString& ClassName)
	{
		// Class names compare as names do: without regard to letter case.
		if (ClassName.Equals(TEXT("SkeletalMesh"), ESearchCase::IgnoreCase))
		{
			return EThumbnailPicture::SkeletalMesh;
		}
		// The prefix takes in classes such as MaterialInstanceConstant and
		// MaterialInstanceDynamic. Other names that merely begin with "Material", such as
		// MaterialFunction, end up as Other.
		if (ClassName.Equals(TEXT("Material"), ESearchCase::IgnoreCase) || ClassName.Equals(TEXT("MaterialInterface"), ESearchCase::IgnoreCase)
			|| ClassName.StartsWith(TEXT("MaterialInstance"), ESearchCase::IgnoreCase))
		{
			return EThumbnailPicture::Material;
		}
		// Matches the whole family by prefix, such as Texture2D and TextureCube.
		if (ClassName.StartsWith(TEXT("Texture"), ESearchCase::IgnoreCase))
		{
			return EThumbnailPicture::Texture;
		}
		return EThumbnailPicture::Other;
	}

	std::string RenderSvg(const FSlateLayout& Layout, const FSvgOptions& Options)
	{
		return FSvgWriter(Layout, Options).Write();
	}

	bool SaveSvg(const FSlateLayout& Layout, const FString& FilePath, const FSvgOptions& Options, FString* OutError)
	{
		const std::string Picture = RenderSvg(Layout, Options);
		// Binary mode keeps the line ends as rendered on every platform; an existing file is
		// replaced.
		std::ofstream File(ToUtf8(FilePath), std::ios::binary | std::ios::trunc);
		if (File)
		{
			File.write(Picture.data(), static_cast<std::streamsize>(Picture.size()));
			// Closing flushes what is still buffered, so a full disk may only show here. The test
			// below therefore covers opening, writing and closing alike.
			File.close();
		}
		if (!File)
		{
			if (OutError != nullptr)
			{
				// Saved before the formatting below, whose own calls could change errno. When it
				// is 0, a general message is used.
				const int32 Error = errno;
				*OutError = FString::Printf(TEXT("cannot write %s: %s"), *FilePath, *FromUtf8(Error != 0 ? std::strerror(Error) : "write failed"));
			}
			return false;
		}
		return true;
	}

	FSvgOptions MakeAssetThumbnailSvgOptions(const FString& Title)
	{
		FSvgOptions Options;
		Options.Title = Title;
		// Captures nothing, so the options may be copied and kept after this function returns.
		// Returning false hands the widget on to the writer's check by type name.
		Options.DescribeThumbnail = [](const SWidget& Widget, FSvgThumbnail& OutThumbnail) -> bool
		{
			const TSharedPtr<FAssetThumbnail> Thumbnail = FEditorAccess::GetThumbnailWidgetThumbnail(Widget);
			if (!Thumbnail.IsValid())
			{
				return false;
			}
			OutThumbnail.AssetName = Thumbnail->GetAssetData().AssetName.ToString();
			// Takes only the class's own name from its path, "SkeletalMesh" from
			// "/Script/Engine.SkeletalMesh", which is the form GetThumbnailPicture compares.
			OutThumbnail.ClassName = Thumbnail->GetAssetData().AssetClassPath.GetAssetName().ToString();
			return true;
		};
		return Options;
	}
}
