
Imported.KIV_Scrollbar = true;
