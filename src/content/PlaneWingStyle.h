#pragma once
// The wing layout of a plane model, so each catalogue entry reads as a distinct silhouette.
namespace content {

enum class PlaneWingStyle : int {
    BiplaneStraight = 0,  // two equal straight wings, struts between
    BiplaneStaggered = 1, // upper wing set forward of the lower
    Triplane = 2,         // three stacked wings
    ParasolMonoplane = 3, // one wing raised above the fuselage on struts
    LowWingMonoplane = 4, // one wing under the fuselage, rounded tips
    GullWing = 5,         // bent-down inner wing, upswept outer panels
    SweptJet = 6,         // swept-back wings and a swept tail
    DeltaJet = 7,         // one triangular wing, no tailplane
    ForwardSweptJet = 8,  // wings swept toward the nose, canards
    RingSaucer = 9,       // a disc with a ring wing around it
    CrescentWing = 10,    // a curved blade wing swept into a crescent
    TwinHullStar = 11,    // two hulls joined by a star-shaped wing
};

} // namespace content
