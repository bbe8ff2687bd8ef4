

Tarvessin.scItem_loaded = true;
