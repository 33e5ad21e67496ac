#include "toval_innhald.h"

// Section C, the da/når exercise: a husband who comes home to his wife, and the evening the gate
// stood open and a note lay in the kitchen. Lines 1, 2, 5, 16, 23 and 27 begin a sentence at
// their gap. Each gap lies over the run of spaces of its line, at the point where the words
// before it end in the pinned font.
std::vector<Tovalsoppgåve> tovalsDa()
{
    return {
        Tovalsoppgåve{
            .namn = "frmCda",
            .art = Tovalsart::DaNår,
            .liner =
                {{
                    {.tekst = "       eg kjem heim, er eg alltid trøytt.", .luke = 1300, .nøkkel = "Når"},
                    {.tekst = "       eg var yngre, var det annleis.", .luke = 1300, .nøkkel = "Da"},
                    {.tekst = "Kona er alltid glad          eg kjem,", .luke = 3050, .nøkkel = "når"},
                    {.tekst = "og kysser meg          eg går inn.", .luke = 2650, .nøkkel = "når"},
                    {.tekst = "       eg kom heim ein fredag, stod porten open.", .luke = 1300, .nøkkel = "Da"},
                    {.tekst = "Ingen kom, og ingen svara          eg", .luke = 3800, .nøkkel = "da"},
                    {.tekst = "ringde på. Som regel står kona ved porten          ", .luke = 5200, .nøkkel = "når"},
                    {.tekst = "eg kjem tilbake, og ho smiler          ho ser meg.", .luke = 3960, .nøkkel = "når"},
                    {.tekst = "Den kvelden          eg gjekk inn, var", .luke = 2530, .nøkkel = "da"},
                    {.tekst = "huset merkeleg tomt, og eg blei redd          eg", .luke = 4720, .nøkkel = "da"},
                    {.tekst = "høyrde stillheita. Kona plystrar          ho bakar.", .luke = 4230, .nøkkel = "når"},
                    {.tekst = "Eg blei skrekkslegen          eg ikkje fann", .luke = 3250, .nøkkel = "da"},
                    {.tekst = "kona mi. Etterpå,          eg kom inn i kjøkkenet,", .luke = 2880, .nøkkel = "da"},
                    {.tekst = "låg det ein lapp. Kona skriv beskjedar          ho", .luke = 4830, .nøkkel = "når"},
                    {.tekst = "dreg. Eg humrar          eg les beskjedane.", .luke = 2840, .nøkkel = "når"},
                    {.tekst = "Beskjeden var enkel:          du les dette,", .luke = 8750, .nøkkel = "Når"},
                    {.tekst = "er eg i selskap hos grannane. Kom gjerne          ", .luke = 10670, .nøkkel = "når"},
                    {.tekst = "du har ete middagen. Kakebordet blir dekt          ", .luke = 10740, .nøkkel = "når"},
                    {.tekst = "selskapet byrjar. Eg smilte          eg las", .luke = 9280, .nøkkel = "da"},
                    {.tekst = "det, og eg skunda meg bort          eg", .luke = 9330, .nøkkel = "da"},
                    {.tekst = "hadde ete. Eg veit at kona mi er glad          ", .luke = 10180, .nøkkel = "når"},
                    {.tekst = "ho får planleggje festar, og ho strålar mest        ", .luke = 10740, .nøkkel = "når"},
                    {.tekst = "ho har gjester.          eg kom inn,", .luke = 8200, .nøkkel = "Da"},
                    {.tekst = "gratulerte gjestene, og eg blei rørt          eg", .luke = 9930, .nøkkel = "da"},
                    {.tekst = "skjøna at festen var for meg. Så,          vi åt,", .luke = 9840, .nøkkel = "da"},
                    {.tekst = "sa kona smilande at ho gløymde porten         ho", .luke = 10450, .nøkkel = "da"},
                    {.tekst = "gjekk, sidan ho hadde hastverk.          vi", .luke = 9800, .nøkkel = "Da"},
                    {.tekst = "rusla heimover, innrømde eg at eg skvatt          ", .luke = 10570, .nøkkel = "da"},
                    {.tekst = "eg fann porten vidopen. No smiler eg alltid      ", .luke = 10760, .nøkkel = "når"},
                    {.tekst = "eg tenkjer på kvelden          eg fann lappen.", .luke = 8850, .nøkkel = "da"},
                }},
            .avvik = medLinjeavvik({
                {.namn = "Option1", .left = 645},
                {.namn = "lbl24", .top = 3405, .width = 405, .height = 255},
            }),
        },
    };
}
