#pragma once
// A saved periodic record ready to print: the clinic with its parameter row,
// the examiner and the coordinator, a client, an employee with his sector and
// function, three exam types (two reported to eSocial with table-27 codes,
// one not) and the risk agents a test asks for.

#include "printing/ContextoImpressao.h"
#include "support/DmTest.h"

#include <QString>
#include <QVariantMap>

namespace zktest::impressao {

inline constexpr int kEmpresa = 1;
inline constexpr int kUsuario = 1;

class FichaImpressaoTest : public zktest::DmTest {
protected:
    void SetUp() override;

    // A record of the employee (periodic, 02/05/2024) with the given columns.
    int ficha(const QVariantMap& campos = {});
    // An exam of the record; a null result date leaves it pending.
    void exame(int idFicha, const char* codigo, const QDate& marcacao, const QDate& resultado = {},
        const char* resultado_ = "N");
    // An agent of the clinic (risk letter, description, eSocial code) on the record.
    int risco(int idFicha, const char* letra, const QString& descricao, const char* codigo = "");
    // `n` agents of the physical group named "AGENTE 01".. on the record.
    void riscos(int idFicha, int n);
    ImpressaoFicha::Contexto contexto(int idFicha);
    // A destination of the clinic in São Paulo (its note: OBS_ENCAMINHAMENTO).
    void convenio(int id, const QString& nome, const QString& endereco, const QString& nota = {});
    // The exam type `codigo` sent to destination `idConvenio`.
    void tipoComConvenio(const char* codigo, int idConvenio);
    // A record with three exams, hemogram and audiometry at "LABORATÓRIO
    // ALFA" (1), the chest X-ray at "IMAGEM BETA" (2).
    int fichaEncaminhada(const QVariantMap& campos = {});
    // The context as the editor gives it for the periodic ASO number 1234
    // of the examiner (its QR text "ASO 1234").
    ImpressaoFicha::Contexto aso(int idFicha);

    int cliente = 0, setor = 0, funcao = 0, empregado = 0;
    int examinador = 0, coordenador = 0;
    int proximoAgente = 7001;
};

} // namespace zktest::impressao
