
Tarvessin.scMenu_loaded = true;
