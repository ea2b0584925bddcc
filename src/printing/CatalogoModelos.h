#pragma once
// The catalogue of the medical record's templates as data: per template its
// contents, paper, report datasets, which resolver answers its variables
// and which handler runs while it prints, and who prints it under which
// choice. The seven templates that no screen prints are listed as such.

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace ImpressaoFicha {

// The variables of a template are answered by the ASO's resolver or the record's.
enum class Resolvedor { Aso, Ficha };
// The print-time handler: the ASO's, the record's, the homologation's, or none.
enum class Manipulador { Aso, Ficha, Homologacao, Nenhum };

struct ModeloCatalogo {
    QString nome;
    QString conteudo; // main title and what the body lists
    int paginas = 1;
    QString papel; // "A4", "A5"
    bool paisagem = false;
    QStringList dados; // report datasets or tables read
    Resolvedor resolvedor = Resolvedor::Ficha;
    Manipulador manipulador = Manipulador::Nenhum;
    QString impressoPor; // the choice or screen that prints it, with its preview title
    bool semUso = false; // no screen prints it: not built
};

// Every template of the record, 117 in all.
const QVector<ModeloCatalogo>& catalogoModelos();
std::optional<ModeloCatalogo> modeloCatalogo(const QString& nome);

// Variants whose layout is another template's, word for word: the variant is
// printed from the target's file (an installation's file under the variant's
// own name still wins). Both stay in the catalogue.
struct AliasModelo {
    QString nome;
    QString alvo;
};
const QVector<AliasModelo>& aliasesModelos();

} // namespace ImpressaoFicha
