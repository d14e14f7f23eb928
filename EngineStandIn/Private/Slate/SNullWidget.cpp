// Copyright Tarnel Demo Editor contributors.
#include "Widgets/SNullWidget.h"

#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SLeafWidget.h"

namespace
{
	/** The widget behind SNullWidget::NullWidget: hidden, childless, and shared, so it cannot be changed. */
	class SNullWidgetContent : public SLeafWidget
	{
	public:
		SLATE_BEGIN_ARGS(SNullWidgetContent)
			{
			}
		SLATE_END_ARGS()

		void Construct(const FArguments& InArgs)
		{
			SLeafWidget::SetVisibility(EVisibility::Hidden);
		}

		virtual void SetVisibility(TAttribute<EVisibility> InVisibility) override
		{
		}
	};
}

TSharedRef<SWidget> SNullWidget::NullWidget = SNew(SNullWidgetContent);
