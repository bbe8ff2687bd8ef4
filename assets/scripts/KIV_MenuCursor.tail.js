
Imported.KIV_MenuCursor = true;
