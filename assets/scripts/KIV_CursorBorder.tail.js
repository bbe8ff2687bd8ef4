
Imported.KIV_CursorBorder = true;
