#pragma once
// The exam request of a saved record ("Pedido de Exames"): "Agrupamento"
// (rgAgrupar: "Não agrupar", "Agrupar por Convênio", "Agrupar por
// Categoria") and "&Confirma", which previews one request per exam, per
// destination or per category, each group listing its exams in two columns.

#include "platform/report/PreparedReport.h"
#include "printing/PedidoExame.h"
#include "printing/screens/TelaImpressaoFicha.h"

class QButtonGroup;
class QGroupBox;
class QPushButton;

class TfrmRelPedidoExame : public TelaImpressaoFicha {
    Q_OBJECT
public:
    explicit TfrmRelPedidoExame(TDMBase& dm, QWidget* parent = nullptr);

    ImpressaoFicha::AgrupamentoPedido agrupamento() const;
    void defineAgrupamento(ImpressaoFicha::AgrupamentoPedido a);
    zk::report::PreparedReport monta(ImpressaoFicha::AgrupamentoPedido a) const;
    bool confirma();

    QGroupBox* rgAgrupar = nullptr;
    QButtonGroup* grupoAgrupar = nullptr;
    QPushButton* bbConfirma = nullptr;
    QPushButton* bbFechar = nullptr;
};
