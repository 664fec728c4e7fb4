#pragma once
// A plan built through the model for the window tests and the screenshot
// fixture: titles, texts and cards in every kind of mark.
void demoplanbauen(int spalten, int zeilen, int blaetter);
