#pragma once
// The blank occupational audiometry sheet, printed in copies for
// audiometries written by hand: the number of copies the operator typed and
// the clinic's header the sheet carries (the selected company's CLINICA row).
// Reads only; the queries throw zk::DbError. The sheet's pages are built
// here too (Qt Gui, no widgets).

#include "platform/data/Connection.h"
#include "platform/report/PreparedReport.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace FichaAudiometria {

inline const QString kMensagemCopias = QStringLiteral("Quantidade de Cópias deve ser maior que 0.");

// The whole part of the typed count ("3", "2,7", "2.7"); none when the text
// is empty, not a number or gives no whole copy.
std::optional<int> copias(const QString& texto);

// The header variables: "Nome_Empresa" (the licensed company name given),
// "Endereco" (address "-" district), "CEP_Cidade_Estado" ("99999-999-City-UF")
// and "Telefone" ("FONE: " and the phone) of the company `idEmpresa`.
QVariantMap cabecalho(zk::data::Connection& c, int idEmpresa, const QString& razaoSocialEmpresa);

// The clinic's logo for the sheet: PARAMETROS.LOGOTIPO_EMPRESA of the
// company (the operator's row first) when MOSTRAR_LOGOTIPO_FICHA_MEDICA is 1;
// empty otherwise.
QByteArray logotipo(zk::data::Connection& c, int idEmpresa, int idUsuario);

// The blank audiogram sheet of both ears, drawn as the screen draws them.
QImage folha();
// The sheet in `copias` pages over the header variables and the logo.
zk::report::PreparedReport relatorio(int copias, const QVariantMap& cabecalho, const QByteArray& logotipo);

} // namespace FichaAudiometria
