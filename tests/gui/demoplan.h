#pragma once
// A plan built through the model for the window tests and the screenshot
// fixture: titles, texts and cards in every kind of mark.
class Planer;
void demoplanbauen(Planer& plan, int spalten, int zeilen, int blaetter);
