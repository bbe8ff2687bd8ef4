
Pelnaro.itemCat_loaded = true;
