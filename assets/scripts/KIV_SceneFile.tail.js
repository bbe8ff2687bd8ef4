
Tarvessin.scFile_loaded = true;
