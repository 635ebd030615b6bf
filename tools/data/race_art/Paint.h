// Shaded paints for the race pictures: cylinders, spheres and gradients lit from above left,
// in bands of whole shades so that flat areas stay cheap to store.
#pragma once

#include "tools/data/pictures/Canvas.h"
#include "tools/data/race_art/RacePalette.h"

namespace tools::data::race_art {

// A vertical cylinder spanning columns left..right: brightest a third in from the left.
pictures::Paint Cylinder(Ramp ramp, double left, double right, int dark, int bright, int band = 3);

// A horizontal cylinder spanning rows top..bottom: brightest a third down from the top.
pictures::Paint Barrel(Ramp ramp, double top, double bottom, int dark, int bright, int band = 3);

// A sphere: brightest up and left of its centre.
pictures::Paint Sphere(Ramp ramp, pictures::PointF centre, double radius, int dark, int bright,
                       int band = 3);

// A vertical gradient from levelTop at row top to levelBottom at row bottom, ordered-dithered.
pictures::Paint Gradient(Ramp ramp, double top, double bottom, double levelTop, double levelBottom);

// How much light a curved surface catches at t (-1 its left or top edge, 1 the other), 0..1.
double LightAcross(double t);

// A whole shade between dark and bright for light 0..1, rounded to a multiple of band.
int BandedLevel(double light, int dark, int bright, int band);

}  // namespace tools::data::race_art
