
Pelnaro.menu_layer_folder = 'img/menus/';
