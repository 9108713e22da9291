#pragma once
// The two records of the design engine.
//
// A design run fills a fresh DesignInputs from the seventeen field texts and drops it at the end;
// the DesignState belongs to the main window for the life of the program and keeps what the print
// and calculation-sheet commands need. Units: loads t, lengths cm, stresses kg/cm2, areas cm2,
// bar diameters mm, moments t.m. Which input is which, and which results are kept, is told once
// in the tables of inputfields.h and keptquantities.h.

#include <cstdint>

namespace corbel {

struct DesignInputs {
    double Qu = 0;      // vertical ultimate load, at distance a from the column face
    double Nu = 0;      // horizontal ultimate load, at height y above the top face
    double Fcu = 0;     // concrete strength
    double Fy = 0;      // main steel yield stress
    double Fyv = 0;     // vertical stirrup yield stress
    double Fyh = 0;     // horizontal stirrup yield stress (validated, used by no formula)
    double a = 0;       // shear span
    double y = 0;       // height of Nu above the top face
    double t = 0;       // total depth at the column face
    double te = 0;      // depth at the outer end (read, never validated, used by no formula)
    double cover = 0;   // cover to the main steel
    double b = 0;       // width
    double brV = 0;     // branches of one vertical stirrup
    double brH = 0;     // branches of one horizontal stirrup
    double phiMain = 0; // main bar diameter
    double phiV = 0;    // vertical stirrup bar diameter
    double phiH = 0;    // horizontal stirrup bar diameter
};

struct DesignState {
    // True while a complete, valid design stands for the fields as they are now.
    bool designed = false;

    // Copies of five inputs, written while a run reads the fields, before any check.
    double Qu = 0, Nu = 0, Fy = 0, brV = 0, brH = 0;

    // Section design.
    double Mu = 0;                      // design moment at the column face, t.m
    double qu = 0;                      // nominal shear stress, kg/cm2
    double An = 0;                      // steel for the horizontal load
    double Asf = 0;                     // shear-friction steel, An included
    double C1 = 0;                      // depth coefficient
    double J = 0;                       // lever-arm coefficient
    double Af = 0;                      // flexural steel
    double As1 = 0, As2 = 0, Asmin = 0; // the three candidates for the main steel
    double As = 0;                      // main steel, the largest candidate
    double Ah = 0;                      // horizontal stirrup steel

    // Detailing.
    double phiMain = 0, phiH = 0, phiV = 0;
    std::int64_t nMain = 0; // main bars, at least 2
    std::int64_t nH = 0;    // horizontal stirrups, at least 2
    std::int64_t sV = 0;    // vertical stirrup spacing, cm: 20, 15, 10, 5 or 0
    double AvReq = 0;       // vertical stirrup area required at sV
};

} // namespace corbel
