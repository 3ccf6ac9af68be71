#pragma once
// The toolkit's own dialogs (file chooser, print, colour, font) take their texts from the
// message catalogues of the messages locale. Every other text of the programs is Japanese, so
// that locale is made Japanese whatever the user's is, before the toolkit starts.

// Sets the environment the toolkit reads at start-up: Japanese messages, the user's choice for
// everything else. Returns false when no Japanese locale is installed (the texts stay as they are).
bool UseJapaneseToolkitTexts();

// After the toolkit has started: wx's own catalogue in Japanese as well.
void LoadJapaneseToolkitCatalogue();
