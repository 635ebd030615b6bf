// Shaded paints for the race pictures: cylinders, spheres and gradients lit from above left,
// in bands of whole shades so that flat areas stay cheap to store.
#pragma once

#include "tools/data/pictures/Canvas.h"
#include "tools/data/race_art/RacePalette.h"

namespace tools::data {

// A vertical cylinder spanning columns left..right: brightest a third in from the left.
Paint Cylinder(Ramp ramp, double left, double right, int dark, int bright, int band = 3);

// A horizontal cylinder spanning rows top..bottom: brightest a third down from the top.
Paint Barrel(Ramp ramp, double top, double bottom, int dark, int bright, int band = 3);

// A sphere: brightest up and left of its centre.
Paint Sphere(Ramp ramp, PointF centre, double radius, int dark, int bright, int band = 3);

// A vertical gradient from levelTop at row top to levelBottom at row bottom, ordered-dithered.
Paint Gradient(Ramp ramp, double top, double bottom, double levelTop, double levelBottom);

// How much light a curved surface catches at t (-1 its left or top edge, 1 the other), 0..1.
double LightAcross(double t);

// A whole shade between dark and bright for light 0..1, rounded to a multiple of band.
int BandedLevel(double light, int dark, int bright, int band);

}  // namespace tools::data
