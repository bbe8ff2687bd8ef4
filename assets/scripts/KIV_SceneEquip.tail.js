

Tarvessin.scEquip_loaded = true;
