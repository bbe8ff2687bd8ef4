
Tarvessin.scStatus_loaded = true;
