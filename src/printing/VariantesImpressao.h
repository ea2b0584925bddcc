#pragma once
// The installation variants the record's printouts follow, read through one
// accessor from the two installation settings that name them:
// VarianteInstalacao (one value, "VARIANTE_A" ...) and VariantesInstalacao
// (a list, "Variante01,Variante23", separated by commas, semicolons or
// spaces). Both end up as the template catalogue's names; the alias table
// says which letter stands for which number. Unknown names are ignored.

#include <QList>
#include <QPair>
#include <QSet>
#include <QString>

namespace ImpressaoFicha {

enum class Variante {
    V01, // the client model of the ASO (the editor's client-model tick)
    V02, // the acuity form of Variante32
    V03, // the second model of print type "8"
    V05, // the psychosocial evaluation with the SRQ 20 (with V09)
    V07,
    V08, // the classic second sheet also for the walk-in client
    V09,
    V10, // the variant's own ASO
    V14, // the partner firm's layout (with V16)
    V16,
    V22, // "Não mostrar o exame clinico no Aso." in the print selection
    V23,
    V27, // the fitness and homologation certificates' own layouts
    V30, // two logos
    V31, // the specific ASO of the print selection
    V32,
    V33,
    V34, // print type "9"
};

class Variantes {
public:
    Variantes() = default;
    Variantes(std::initializer_list<Variante> l);
    bool ativa(Variante v) const { return m_ativas.contains(static_cast<int>(v)); }
    void ativa(Variante v, bool ligada);
    bool vazia() const { return m_ativas.isEmpty(); }

    // The variant of a catalogue name ("Variante23") or of a letter
    // ("VARIANTE_B"); false when the name is none of them.
    static bool deNome(const QString& nome, Variante* v);
    // From the two settings' texts (no file access).
    static Variantes deTextos(const QString& varianteInstalacao, const QString& variantesInstalacao);
    // From the installation settings in use, read through the one accessor
    // of printing/VariantesInstalacao.h (which also honours the letter of
    // VarianteInstalacao).
    static Variantes instalacao();

private:
    QSet<int> m_ativas;
};

// The letters of VarianteInstalacao and the catalogue variant each stands for.
const QList<QPair<QString, Variante>>& aliasesVariantes();
// The catalogue name of a variant ("Variante23").
QString nomeVariante(Variante v);

// The client and partner of the partner layout (installation settings
// IdClienteModeloParceira and IdParceiraModeloParceira; 0: none).
int IdClienteModeloParceira();
int IdParceiraModeloParceira();

} // namespace ImpressaoFicha
